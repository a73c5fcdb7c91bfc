/*
 * Exercises the squad bar from both sides: cells are tapped or slid over to change the selection
 * and the camera's focus, and events in the world have to show up in the cells. Heroes fill the
 * cells in landing order, so squad[i] and Cell(i) belong together until someone is removed from
 * the squad. A death alone does not shift the places. The later tests take a fallen hero through
 * the video offer, the automatic return, the end of the stage and removal.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_control_config.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/squad/char_select_panel.h"
#include "game/ui/stage/squad/char_status_cells.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using State = CharStatusCell::CharStatusCellState;

/// A stage with a camp and the squad bar on show; the heroes are those the test lands.
class SquadBarTest : public StageTest, public ScreenDriver {
 protected:
  // The bar is shown before any hero lands, so landing has to fill the cells of a panel that is
  // already open.
  SquadBarTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    UIPanelManager::Instance()->ShowPanel<CharSelectPanel>();
    bar = UIPanelManager::Instance()->GetPanel<CharSelectPanel>();
    bar->DragEntered.Add(this, [this] { ++dragEntered; });
  }

  void Land(std::initializer_list<const char*> heroes) {
    float x = -6;
    // The addition comes before the spawn, so three heroes stand at x = -3, 0 and 3. They are
    // appended to squad, so a second Land in one test needs the list cleared first, or its indices
    // no longer match the cells.
    for (const char* id : heroes) squad.Add(SpawnEntity<Unit>(id, {x += 3, 0, 0}, 0));
    Settle();
  }

  Handle<CharStatusCell> Cell(int index) const { return bar->cellContainer->GetCell<CharStatusCell>(index); }
  Vec2 CellMiddle(int index) const { return MiddleOf(Cell(index)->object()); }

  /// One finger down on the first cell, over the others in turn, and up on the last.
  void Slide(std::initializer_list<int> cells) {
    // The list must not be empty, as path[0] is used for the press. The loop then visits that cell
    // again, a move that leaves the finger in place, and two frames follow each step so that the
    // interface can react.
    const List<int> path(cells);
    Input::Press(0, CellMiddle(path[0]));
    RunFrames(2);
    for (int cell : path) {
      Input::Move(0, CellMiddle(cell));
      RunFrames(2);
    }
    Input::Release(0);
    RunFrames(2);
  }

  static void SetSelectAndFocus(bool on) {
    PlayerSaveManager::Instance()->PlayerGameControlConfig()->SelectAndFocus = on;
  }
  static List<Handle<Entity>> Selected() { return SelectionManager::Instance()->selectedEntities; }
  static Handle<Entity> Followed() { return CameraGestureControl::Instance()->FocusingEntity(); }

  Handle<CharSelectPanel> bar;
  List<Handle<Unit>> squad;
  int dragEntered = 0;
};

TEST_F(SquadBarTest, ASquadOfTwoHasFourPlacesAndAnEmptyOneSelectsNobody) {
  Land({"cook", "miner"});
  ASSERT_EQ(bar->cellContainer->cells().count(), 4);
  // -1 is the answer for an id without a place, so a result of 1 shows that the miner was found
  // and sits second.
  EXPECT_EQ(bar->characterIndexDict().Get(squad[1]->id(), -1), 1);
  EXPECT_TRUE(Cell(1)->contentContainer->activeSelf());
  EXPECT_FALSE(Cell(2)->contentContainer->activeSelf());
  EXPECT_FALSE(Cell(3)->iconImage->enabled());
  // An empty place is a faint plate, not a card that looks as if a hero were missing from it.
  EXPECT_EQ(Cell(1)->GetComponent<Image>()->color().a, 1);
  EXPECT_LT(Cell(2)->GetComponent<Image>()->color().a, 0.5f);

  TapOn("Hero_0");
  EXPECT_EQ(Selected(), (List<Handle<Entity>>{squad[0]}));
  EXPECT_EQ(Cell(0)->frameSwitch->CurrentIndex(), 1);
  TapOn("Hero_3");
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Cell(0)->frameSwitch->CurrentIndex(), 0);
}

TEST_F(SquadBarTest, ADragAddsEachHeroItEntersAndReleasingFliesToTheLastIfThePlayerAsks) {
  // Both settings run in one test, so each pass resets the squad list, the camera's focus and the
  // event count. Removing the heroes at the end lets the next three start again from the first
  // cell.
  for (const bool selectAndFocus : {true, false}) {
    SCOPED_TRACE(selectAndFocus);
    squad.clear();
    Land({"cook", "miner", "forager"});
    SetSelectAndFocus(selectAndFocus);
    CameraGestureControl::Instance()->UnfocusEntity();
    dragEntered = 0;

    // Back over a hero already chosen: nothing changes, but the tutorial still hears of it.
    Slide({0, 1, 2, 1});
    EXPECT_EQ(Selected().count(), 3);
    EXPECT_EQ(dragEntered, 3);
    // The camera goes to squad[2], the last hero the drag added, and not to squad[1], where the
    // finger was lifted.
    EXPECT_EQ(Followed(), selectAndFocus ? Handle<Entity>(squad[2]) : nullptr);
    EXPECT_EQ(bar->lastDragEntered(), -1);
    EXPECT_FALSE(bar->startDragSelect());
    for (Handle<Unit> hero : squad) CharacterControlManager::Instance()->RemoveCharCompletely(hero);
    Settle();
  }
}

TEST_F(SquadBarTest, ADragIntoAnEmptyPlaceKeepsTheLastHeroAndFallenHeroesKeepTheirPlaces) {
  Land({"cook", "miner"});
  SetSelectAndFocus(true);
  Slide({1, 3});
  EXPECT_EQ(Selected(), (List<Handle<Entity>>{squad[1]}));
  EXPECT_EQ(dragEntered, 1);
  EXPECT_EQ(Followed(), Handle<Entity>(squad[1]));

  // The focus is dropped first, or the final check could pass on what the earlier slide left
  // behind.
  CameraGestureControl::Instance()->UnfocusEntity();
  Hit(squad[0], 10000);
  Settle();
  EXPECT_EQ(CharacterControlManager::Instance()->survivalCharacters.IndexOf(squad[1]), 1);
  Slide({1});
  EXPECT_EQ(Followed(), Handle<Entity>(squad[1]));
}

TEST_F(SquadBarTest, TheSelectAllButtonClearsAnySelectionOrChoosesEveryLivingHero) {
  Land({"cook", "miner", "forager"});
  Hit(squad[2], 10000);
  Settle();
  TapOn("Hero_0");
  CameraGestureControl::Instance()->FocusEntity(squad[0]);
  RunFrames();
  EXPECT_EQ(bar->camFollowIconSwitch->CurrentIndex(), 1);
  EXPECT_EQ(bar->deselectIconSwitch->CurrentIndex(), 1);

  // One button has two effects, chosen by whether anything is selected. The first tap finds
  // squad[0] selected and clears it together with the camera's follow; the second finds nothing
  // selected and picks the two living heroes, leaving out squad[2].
  TapOn("SelectAll");
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(bar->deselectIconSwitch->CurrentIndex(), 0);
  EXPECT_FALSE(Followed());
  EXPECT_EQ(bar->camFollowIconSwitch->CurrentIndex(), 0);

  TapOn("SelectAll");
  EXPECT_EQ(Selected(), (List<Handle<Entity>>{squad[0], squad[1]}));
  EXPECT_EQ(bar->deselectIconSwitch->CurrentIndex(), 1);
}

TEST_F(SquadBarTest, TheFollowButtonAsksWhoeverListens) {
  int asked = 0;
  // The bar's part ends with raising the event, so the test counts calls to its own listener and
  // says nothing about the camera.
  bar->onClickCameraFollow.Add(this, [&asked] { ++asked; });
  TapOn("Follow");
  EXPECT_EQ(asked, 1);
}

TEST_F(SquadBarTest, TheCampCellShowsWhicheverCampThereIsAndSelectsIt) {
  const Handle<CampStatusCell> camp = bar->cellContainer->mainCampCell;
  const Handle<Entity> base = EntityManager::Instance()->BaseStation();
  ASSERT_TRUE(base);
  EXPECT_EQ(bar->mainCampEntity(), base);
  EXPECT_EQ(camp->targetEntity(), base);

  TapOn("Camp");
  EXPECT_EQ(Selected(), (List<Handle<Entity>>{base}));
  EXPECT_EQ(camp->frameSwitch->CurrentIndex(), 1);
  // A quarter off a full camp leaves 0.75 in the bar. The check comes at once, so the fill has to
  // react to the change in hit points without waiting for a frame.
  base->hitPoint()->Subtract(base->hitPoint()->maxValue() / 4);
  EXPECT_FLOAT_EQ(camp->hpBarValueImage->fillAmount(), 0.75f);

  // Packed into its car and unpacked again.
  ASSERT_TRUE(base->commandReceiver->IssueTransformToCarCommand());
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->MainCampCar()); }, 30));
  // Packing puts another entity in the camp's place, so the car is asked for anew and the old base
  // handle is not used again. The same holds after unpacking.
  const Handle<Entity> car = EntityManager::Instance()->MainCampCar();
  Settle();
  EXPECT_EQ(camp->targetEntity(), car);
  EXPECT_TRUE(camp->object()->activeSelf());
  ASSERT_TRUE(car->commandReceiver->IssueTransformToBaseCommand({6, 0, 14}));
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->BaseStation()); }, 30));
  Settle();
  EXPECT_EQ(camp->targetEntity(), EntityManager::Instance()->BaseStation());

  // With neither a base nor a car left, the cell hides altogether, unlike a hero's place, which
  // stays on show when empty.
  EntityManager::Instance()->BaseStation()->Disappear();
  Settle();
  EXPECT_FALSE(bar->mainCampEntity());
  EXPECT_FALSE(camp->object()->activeSelf());
}

TEST_F(SquadBarTest, AHeroCellFollowsHitPointsSelectionAndFlashesOnceForHitsInARow) {
  Land({"cook"});
  const Handle<CharStatusCell> cell = Cell(0);
  EXPECT_EQ(cell->charStatusCellState(), State::Normal);
  EXPECT_EQ(cell->iconImage->sprite(), UIResourceManager::Instance()->GetPlayerIcon("cook"));

  // Selected through the manager and not by a tap on the cell, so the frame has to follow
  // selections made elsewhere.
  SelectionManager::Instance()->SelectEntity(squad[0], true, true);
  EXPECT_EQ(cell->frameSwitch->CurrentIndex(), 1);
  Hit(squad[0], squad[0]->hitPoint()->maxValue() / 2);
  EXPECT_FLOAT_EQ(cell->hpBarValueImage->fillAmount(), 0.5f);

  // Counted from the first hit, the portrait is tinted at 0.25 s and white again at 0.75 s. The
  // second hit lands then and gives no flash at 1 s. The third lands at 3 s, more than 2 s after
  // both, so it flashes whether or not the ignored hit restarts the wait.
  Advance(0.25);
  EXPECT_NE(cell->iconImage->color(), Color::white);
  Advance(0.5);
  EXPECT_EQ(cell->iconImage->color(), Color::white);
  Hit(squad[0], 1);
  Advance(0.25);
  EXPECT_EQ(cell->iconImage->color(), Color::white) << "a second hit within 2 s";
  Advance(2);
  Hit(squad[0], 1);
  Advance(0.25);
  EXPECT_NE(cell->iconImage->color(), Color::white);
}

TEST_F(SquadBarTest, AHeroCellShowsTheWorkAndHowFarItHasCome) {
  Land({"forager"});
  const Handle<CharStatusCell> cell = Cell(0);
  const UIResourceManager& pictures = *UIResourceManager::Instance();
  // Both images are compared because the progress fill uses the same picture as the icon; checking
  // one would miss a stale picture in the other.
  const auto showing = [&](UIResourceManager::RoutineIndex routine) {
    return cell->routineIconImage->sprite() == pictures.GetRoutineIcon(routine) &&
           cell->routineProgress->sprite() == cell->routineIconImage->sprite();
  };
  EXPECT_TRUE(showing(UIResourceManager::RoutineIndex::Idling));

  const Handle<Entity> driftwood = SpawnEntity("driftwood", {-3, 0, 8});
  squad[0]->commandReceiver->IssueCollectCommand(driftwood.As<SurvivalResource>());
  // Walking there already shows what the walk is for.
  ASSERT_TRUE(AdvanceUntil([&] { return squad[0]->CurrentRoutine() == Unit::RoutineType::Move; }, 5));
  EXPECT_TRUE(showing(UIResourceManager::RoutineIndex::Collecting));
  ASSERT_TRUE(AdvanceUntil([&] { return squad[0]->CurrentRoutine() == Unit::RoutineType::CollectResource; }, 20));
  RunFrames(3);
  EXPECT_TRUE(showing(UIResourceManager::RoutineIndex::Collecting));
  // The two start at opposite ends so that samples can only pull them inward. If no sample were
  // taken, least would stay at 1 and the check after the loop would fail instead of passing on
  // nothing.
  float least = 1;
  float most = 0;
  for (int frame = 0; frame < 60 && squad[0]->CurrentRoutine() == Unit::RoutineType::CollectResource; ++frame) {
    least = std::min(least, cell->routineProgress->fillAmount());
    most = std::max(most, cell->routineProgress->fillAmount());
    RunFrames();
  }
  EXPECT_LT(least, 0.5f);
  EXPECT_GT(most, least) << "the fill rises with the timer";
  ASSERT_TRUE(AdvanceUntil([&] { return squad[0]->CurrentRoutine() != Unit::RoutineType::CollectResource; }, 20));
  // Once collecting ends, the fill returns to full and does not stay where the timer left it.
  EXPECT_FLOAT_EQ(cell->routineProgress->fillAmount(), 1);
}

TEST_F(SquadBarTest, AFallenHeroOffersAVideoUntilTheStageEnds) {
  Land({"cook", "miner"});
  const Handle<CharStatusCell> cell = Cell(0);
  Hit(squad[0], 10000);
  Settle();
  ASSERT_EQ(squad[0]->survivalActor->reviveState(), CharacterReviveState::ManualReviveCountdown);
  EXPECT_EQ(cell->charStatusCellState(), State::RewardedVideoRevive);
  EXPECT_EQ(cell->iconImage->sprite(), UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::None));
  EXPECT_EQ(cell->iconImage->object()->localScale(), (Vec3{0.7f, 0.7f, 1}));
  EXPECT_TRUE(cell->rewardedVideoButton->object()->activeSelf());
  // While the offer stands, the cell's ordinary button is off and the video button is there for
  // the tap.
  EXPECT_FALSE(cell->GetButton(0)->interactable());
  const float fill = cell->iconImage->fillAmount();
  Advance(2);
  EXPECT_LT(cell->iconImage->fillAmount(), fill);
  EXPECT_TRUE(FindOnScreen("Revive"));

  // A reload keeps the countdown where it is, and a bar hidden meanwhile shows it still running on its return.
  bar->cellContainer->ReloadCell();
  EXPECT_EQ(cell->charStatusCellState(), State::RewardedVideoRevive);
  bar->HideContent();
  Advance(1);
  bar->ShowContent();
  Settle();
  // Sampled once the bar is back and compared a second later, because a cell that merely redrew
  // its last picture would show no further fall.
  const float shown = cell->iconImage->fillAmount();
  Advance(1);
  EXPECT_EQ(cell->charStatusCellState(), State::RewardedVideoRevive);
  EXPECT_LT(cell->iconImage->fillAmount(), shown);
  EXPECT_TRUE(FindOnScreen("cook/Actions/Revive"));

  StageDataManager::Instance()->SetGameState(StageData::GameState::GameOver);
  EXPECT_EQ(cell->charStatusCellState(), State::Dead);
  EXPECT_TRUE(cell->disableLayer->activeSelf());
  EXPECT_FALSE(cell->rewardedVideoButton->object()->activeSelf());
  Settle();
  EXPECT_FALSE(FindOnScreen("Revive"));
}

TEST_F(SquadBarTest, AHeroComingBackByItselfIsShownWholeAndDownOnceTheStageEnds) {
  Land({"cook", "miner"});
  const Handle<CharStatusCell> cell = Cell(0);
  Hit(squad[0], 10000);
  Settle();
  // The video offer lasts for adReviveInterval, so half a second more carries the hero past its
  // end and into the automatic countdown.
  Advance(GameConfigManager::Instance()->generalConfig()->adReviveInterval + 0.5);
  ASSERT_EQ(squad[0]->survivalActor->reviveState(), CharacterReviveState::AutoReviveCountdown);
  EXPECT_EQ(cell->charStatusCellState(), State::AutoRevive);
  Advance(1);
  // These two are asserted because the rest depends on them: unless the portrait is partly drawn
  // now, finding it whole after the stage ends would prove nothing.
  ASSERT_EQ(cell->iconImage->type(), ImageType::Filled);
  ASSERT_LT(cell->iconImage->fillAmount(), 1) << "the portrait is drawn back as the countdown runs";

  StageDataManager::Instance()->SetGameState(StageData::GameState::GameOver);
  EXPECT_EQ(cell->charStatusCellState(), State::Dead);
  EXPECT_EQ(cell->iconImage->type(), ImageType::Simple) << "no portrait left half drawn under the banner";
  EXPECT_TRUE(cell->disableLayer->activeSelf());
  // The alpha is kept and compared a second later, to show that no countdown goes on repainting
  // the portrait after the end.
  const float tint = cell->iconImage->color().a;
  Advance(1);
  EXPECT_EQ(cell->iconImage->type(), ImageType::Simple) << "the countdown stopped with the stage";
  EXPECT_EQ(cell->iconImage->color().a, tint);
}

TEST_F(SquadBarTest, ACellThatTakesAnotherHeroTakesTheRevivalOffTheFallenOnesDisplay) {
  Land({"cook", "miner"});
  Hit(squad[0], 10000);
  Settle();
  ASSERT_TRUE(FindOnScreen("cook/Actions/Revive"));

  // Out of the squad, the fallen cook's revival would have brought back whoever took the cell.
  CharacterControlManager::Instance()->RemoveCharCompletely(squad[0]);
  Settle();
  EXPECT_EQ(Cell(0)->targetUnit(), squad[1]);
  EXPECT_EQ(Cell(0)->charStatusCellState(), State::Normal);
  EXPECT_FALSE(FindOnScreen("cook/Actions/Revive"));
}

TEST_F(SquadBarTest, WatchingTheVideoBringsTheHeroBack) {
  Land({"cook", "miner"});
  Hit(squad[0], 10000);
  Settle();
  TapOn("Hero_0/Video");
  EXPECT_TRUE(Shows("Back on their feet"));
  TapText("Watch video");
  Advance(6);
  TapText("OK");
  EXPECT_FALSE(squad[0]->isDead());
  EXPECT_EQ(Cell(0)->charStatusCellState(), State::Normal);
  // A count of zero shows that the popups on the way to the revival left no pause behind to hold
  // up the game.
  EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
}

}  // namespace
}  // namespace tide
