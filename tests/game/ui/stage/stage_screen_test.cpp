/*
 * Checks what the in-stage screen shows and how it answers touches, against a stage that is
 * entered afresh in the fixture's constructor. A test changes the stage through the game's
 * singleton managers or raises an event by hand, lets time or frames pass, and then reads the
 * panels' own fields or looks for texts and objects on the screen. The managers and panels are
 * shared state, so a later step in a test builds on what the earlier ones left. Waits matter:
 * several displays reach their value gradually, and reading too soon sees them on the way.
 */
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/timing/timer.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_completion_data.h"
#include "game/presentation/materials/glow_object_cmd.h"
#include "game/stage/stage_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/clock/day_time_mode.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/survival/clock/weather_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/ads/ui_video_ad_box_button.h"
#include "game/ui/stage/building/building_mode_panel.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/game_element_info_panel.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/facility_marker_hud_control.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/ui/stage/results/result_panel.h"
#include "game/ui/stage/results/victory_or_game_over_popup.h"
#include "game/ui/stage/special_selection_mode_panel.h"
#include "game/ui/stage/status/day_time_ui.h"
#include "game/ui/stage/status/game_profile_ui.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

// These accessors dereference the singleton without a check, so they may be called only while the
// instance exists.
UIPanelManager& panels() { return *UIPanelManager::Instance(); }
PopupManager& popups() { return *PopupManager::Instance(); }
StageDataManager& stage() { return *StageDataManager::Instance(); }

/// The screen stage of tests/content/stage/screen_stage.yaml, restored and on show.
class StageScreenTest : public GameTest, public StageDriver, public ScreenDriver {
 protected:
  // Both drivers are handed the same TestRun part of this object. GameTest comes first in the base
  // list and is therefore constructed before the drivers receive the reference; keep that order.
  StageScreenTest() : StageDriver(static_cast<TestRun&>(*this)), ScreenDriver(static_cast<TestRun&>(*this)) {
    // The flag is set before the stage is entered, so whatever reads it during entry already finds
    // the tutorial passed.
    SetTutorialPassed(true);
    EnterStage("screen_story");
  }

  static GameInfoPanel& infoPanel() { return *panels().GetPanel<GameInfoPanel>(); }
  static GameProfileUI& bar() { return *infoPanel().gameProfileUI; }
  // Finds an item's cell by comparing sprites, since the lookup goes through the picture and not
  // through an id on the cell. The first cell with the item's icon wins, so two items that share a
  // picture could not be told apart here.
  static std::string StockOf(const std::string& itemId) {
    const auto& cells = bar().resourceCellContainer->cells();
    for (const Handle<SceneObject> cell : cells) {
      // The component is used unchecked: each cell visited must carry an IconCell.
      const Handle<IconCell> icon = cell->GetComponent<IconCell>();
      if (icon->iconImage->sprite() == UIResourceManager::Instance()->GetIcon(itemId)) return icon->valueText->text();
    }
    // A word instead of an empty text, so a failed comparison tells a missing cell from a blank
    // label.
    return "none";
  }
};

TEST_F(StageScreenTest, TheStatusBarCountsFoodAndFloatsItsChange) {
  // The threshold of 100 lies between the amounts used below: 120 and 140 are above it, 95 is
  // under it and turns the counter red.
  GameConfigManager::Instance()->generalConfig()->upkeepDebuffThreshold = 100;
  stage().SetFood(120);
  // The counter moves towards a new value over time, so its text is read after a wait.
  Advance(1.2);
  EXPECT_EQ(bar().food->text(), "<color=white>120</color>");

  stage().SetFood(95);
  Advance(1.2);
  EXPECT_EQ(bar().food->text(), "<color=red>95</color>");
  // 95 - 120 = -25: the floating text carries the difference from the previous amount, with its
  // minus sign.
  EXPECT_EQ(bar().foodConsumeValue->text(), "-25");
  EXPECT_EQ(bar().consumeValueColorSwitch->CurrentIndex(), 0) << "the colour of a loss";

  // The label still holds "-25" from the step before. Emptying it by hand makes sure that an empty
  // text afterwards means nothing was written.
  bar().foodConsumeValue->SetText("");
  stage().SetFood(95.4f);
  Advance(1.2);
  EXPECT_EQ(bar().foodConsumeValue->text(), "") << "less than a whole unit floats nothing";
  stage().SetFood(140);
  Advance(1.2);
  // The change is 140 - 95.4 = 44.6, and its fraction is cut off. Rounding would give 45, and so
  // would measuring from the 95 shown earlier. A gain has no plus sign.
  EXPECT_EQ(bar().foodConsumeValue->text(), "44");
  EXPECT_EQ(bar().consumeValueColorSwitch->CurrentIndex(), 1);
}

// The amounts expect a stock that starts practically empty. 999.6 is cut to 999 and not rounded up
// to 1000; one more makes 1000.6, which is past the limit and reads "999+". The cells are read
// right after AddItem, so they must refresh without waiting for a frame.
TEST_F(StageScreenTest, TheStockShowsWholeUnitsUpTo999) {
  SurvivalMainCamp& camp = *SurvivalMainCamp::Instance();
  camp.AddItem("wood", 999.6f);
  EXPECT_EQ(StockOf("wood"), "999");
  camp.AddItem("wood", 1);
  EXPECT_EQ(StockOf("wood"), "999+");
  camp.AddItem("stone", 3);
  EXPECT_EQ(StockOf("stone"), "3");
  EXPECT_EQ(bar().resourceCellContainer->cells().count(), 5) << "berries, meat, wood, stone and iron";
}

TEST_F(StageScreenTest, TheUpkeepCountsWhatIsEatenAndNothingReadsWithoutASign) {
  for (const float x : {2.0f, 4.0f}) SpawnEntity<Unit>("forager", {x, 0, 0}, 0);
  // Read after the spawning, so the new units are in it. The expected sum uses this list's count
  // and not a fixed two, which also covers heroes the stage may already hold.
  const List<Handle<Unit>> heroes = CharacterControlManager::Instance()->aliveSurvivalCharacters;
  // With no heroes the loop below would set nothing and the expected text would become "-0".
  ASSERT_FALSE(heroes.empty());
  for (const float upkeep : {2.0f, 0.0f}) {
    for (const Handle<Unit>& hero : heroes) hero->SetUpkeep(upkeep);
    // The total is recomputed by hand after the upkeep of the heroes has changed; the wait that
    // follows gives the label time to take it over.
    SurvivalUpkeep::Instance()->UpdateUpkeepConsumption();
    Advance(1);
    // Two heroes at 2 each give "-4", while an upkeep of 0 gives a bare "0". The cast drops
    // fractions, so the loop's values have to be whole numbers.
    const std::string expected = upkeep == 0 ? "0" : "-" + std::to_string(static_cast<int>(upkeep) * heroes.count());
    EXPECT_THAT(bar().upkeepRate->text(), testing::EndsWith(expected)) << upkeep;
    // Needed beside the check above, because a text ending in "-0" also ends in "0" and would pass
    // it.
    EXPECT_THAT(bar().upkeepRate->text(), testing::Not(testing::HasSubstr("-0")));
  }
}

TEST_F(StageScreenTest, TheTemperatureHasOneDecimal) {
  WeatherManager::Instance()->ChangeTemperature(21.46f);
  // Rounded, not cut: 21.46 would read 21.4 if the second decimal were simply dropped. No frame
  // passes in between, so the label follows the change directly.
  EXPECT_EQ(bar().temperature->text(), "21.5°C");
}

TEST_F(StageScreenTest, TheDayClockTurnsOnceADayAndFillsItsDaylight) {
  SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
  const DayTimeUI& dial = *infoPanel().dayTimeUI;
  const DayTimeMode& daylight = *clock.DayMode();
  // Times are in minutes and a day has 1440 of them. Daylight from 360 to 1080, for example, would
  // fill (1080 - 360) / 1440 = 0.5 of the ring.
  EXPECT_FLOAT_EQ(dial.dayClockImage->fillAmount(), (daylight.endTime - daylight.startTime) / 1440);
  // Angles read back from 0 to 360.
  const auto turn = [](Handle<Image> image) { return image->object()->localEulerAngles().z - 360; };
  // 1440 minutes over 360 degrees make four minutes to a degree, and clockwise is negative. The
  // helper turns a reading of 270 into -90; an unturned image reads 0 and would come out as -360,
  // so it suits only turns between the two ends.
  EXPECT_NEAR(turn(dial.dayClockImage), -daylight.startTime / 4, 0.01);

  // 360 minutes are a quarter of the day: 360 / 4 = 90 degrees.
  clock.SetDayTime(360);
  // The tick is raised by hand so that the dial takes over the new time without the clock having
  // to run.
  clock.GameTimeTicked.Invoke(clock, {});
  EXPECT_NEAR(turn(dial.timerImage), -90, 0.01) << "a quarter turn clockwise";
  EXPECT_TRUE(Shows(fmt::format("Day {}", clock.Day())));
  // One hour past the end of a day. The expected label is built from Day() after the change, so
  // the label and the clock must agree on whatever day the clock then holds.
  clock.SetDayTime(1440 + 60);
  clock.GameTimeTicked.Invoke(clock, {});
  EXPECT_TRUE(Shows(fmt::format("Day {}", clock.Day())));
}

TEST_F(StageScreenTest, CookedFoodFliesIntoTheCounterAndEndsOnTheRealValue) {
  stage().SetFood(100);
  // Lets the counter come to rest at 100, so that the flight starts from a known value.
  Advance(1.2);
  const Handle<SceneObject> start = infoPanel().charUpkeepButton->object();
  stage().SetFood(223);  // what a dish of 123 brings; the bar counts it on its own
  // The stage already holds the full 223 when the animation starts. The 123 passed here serves the
  // display; if it were added to the stage's food as well, the last check would read 346.
  infoPanel().PlayAddFoodAnimation(start, 123);
  // An amount of 123 sends two icons. They are recognised by the start of their object's name and
  // must hang somewhere under the panel's content to be found.
  EXPECT_EQ(infoPanel().ContentTransform()->object()->GetComponentsInChildren<Image>().CountIf(
                [](Handle<Image> image) { return image->object()->name().starts_with("FlyingFood"); }),
            2);
  Advance(0.41 + 0.2);
  EXPECT_FLOAT_EQ(bar().foodValueDisplaying(), 223) << "the first icon arrives on +50, the last on the stage's food";
  // A further wait shows that the ordinary counting does not carry the display past 223 once the
  // icons have landed.
  Advance(1.2);
  EXPECT_EQ(bar().food->text(), "<color=white>223</color>");
}

TEST_F(StageScreenTest, AHeldElementShowsItsTipOnTheFarSideOfThePoint) {
  GameElementInfoPanel& tips = *panels().GetPanel<GameElementInfoPanel>();
  // A bare element with neither a title nor a description, standing apart from any panel.
  const Handle<GameElementInfo> element = SceneObject::Create("Held")->AddComponent<GameElementInfo>();
  // Raises the panel manager's touch event directly. No finger and no hit test are involved, so
  // the element and the point can be chosen freely.
  const auto press = [&](Vec2 point) {
    panels().OnUIPanelTouch.Invoke(element->object(), point, UIInteractEventType::LongPressed);
  };

  press({200, 200});
  EXPECT_FALSE(tips.infoShown()) << "nothing to say";

  element->titleKey = "stageflow_collect";
  // A title without a description goes into the small name cell. At x 1700 the point is on the
  // right half, so the tip's right edge is its pivot and the tip extends to the left.
  press({1700, 300});
  EXPECT_TRUE(tips.nameCell->object()->activeSelf());
  EXPECT_FLOAT_EQ(tips.nameCell->GetComponent<RectTransform>()->pivot().x, 1) << "to the left on the right half";
  // The release carries no element and no useful point, and still has to put the tip away.
  panels().OnUIPanelTouch.Invoke(nullptr, {}, UIInteractEventType::Released);
  EXPECT_FALSE(tips.nameCell->object()->activeSelf());

  element->descKey = "stageflow_challenges";
  // The title is still set; the added description is what moves the tip from the name cell to the
  // info cell. At x 300 the pivot is the left edge.
  press({300, 300});
  EXPECT_TRUE(tips.infoCell->object()->activeSelf());
  EXPECT_FALSE(tips.nameCell->object()->activeSelf());
  EXPECT_FLOAT_EQ(tips.infoCell->GetComponent<RectTransform>()->pivot().x, 0);

  // Above the point while the tip and the top bar's 200 units fit over it, else below it.
  const Handle<RectTransform> tip = tips.infoCell->GetComponent<RectTransform>();
  // Measured while the tip is on show, as its height takes part. With a canvas 1080 high and a tip
  // 300 high this gives 580: at 579 the tip still stands above the point, at 580 it turns below.
  const float roomAbove = tips.PanelCanvas()->rectTransform()->size().y - tip->size().y - 200;
  for (const auto& [y, pivot] : {std::pair{100.0f, 0.0f}, {roomAbove - 1, 0.0f}, {roomAbove, 1.0f}}) {
    press({300, y});
    EXPECT_FLOAT_EQ(tip->pivot().y, pivot) << "at " << y;
    // The offset changes its sign with the side, so the gap to the finger is the same above and
    // below.
    EXPECT_FLOAT_EQ(tip->anchoredPosition().y, pivot == 0 ? y + tips.infoOffset.y : y - tips.infoOffset.y);
  }
}

TEST_F(StageScreenTest, AHeldElementWithoutAnIconGivesItsTextsTheIconsRoomAndItsNameStandsLevelWithTheFinger) {
  GameElementInfoPanel& tips = *panels().GetPanel<GameElementInfoPanel>();
  const Ref<Sprite> icon = UIResourceManager::Instance()->GetIcon("wood");
  // Distance from the cell's left edge to the title's left edge, in world units. It grows when an
  // icon takes room in front of the words.
  const auto inset = [](UICell& cell, const Text& title) {
    return title.GetComponent<RectTransform>()->worldRect().min().x -
           cell.GetComponent<RectTransform>()->worldRect().min().x;
  };
  const Text& name = *tips.nameCell->valueText;
  const Text& heading = *tips.infoCell->valueTexts[0];
  // An empty description selects the name cell, a filled one the info cell. Both have to give up
  // the icon's room.
  for (const auto& [description, cell, title] :
       {std::tuple<std::string, UICell*, const Text*>{"", tips.nameCell.get(), &name},
        {"stageflow_challenges", tips.infoCell.get(), &heading}}) {
    SCOPED_TRACE(description.empty() ? "name" : "info");
    // The order matters: showing the tip with an icon first means the second call must also undo
    // the room that the first one made.
    tips.ShowInfo("stageflow_collect", icon, description, {300, 300});
    const float besideIcon = inset(*cell, *title);
    tips.ShowInfo("stageflow_collect", nullptr, description, {300, 300});
    const float alone = inset(*cell, *title);
    EXPECT_LT(alone, 30) << "no blank where the icon would be";
    EXPECT_GT(besideIcon, alone + 50) << "the icon takes its room when there is one";
  }

  // The one-line name sits beside the point, neither over nor under it, so it keeps off the cards above a button.
  for (const Vec2 point : {Vec2{1700, 450}, Vec2{300, 450}, Vec2{1700, 1000}}) {
    tips.ShowInfo("stageflow_collect", nullptr, "", point);
    const Rect tip = tips.nameCell->GetComponent<RectTransform>()->worldRect();
    const Rect canvas = tips.PanelCanvas()->rectTransform()->worldRect();
    // Converts canvas units to world units. If a canvas 1920 units wide spans 960 in the world,
    // the scale is 0.5 and the point (1700, 450) lies at (850, 225) from the canvas's lower left
    // corner.
    const float scale = canvas.width / tips.PanelCanvas()->rectTransform()->size().x;
    const Vec2 at = canvas.min() + point * scale;
    EXPECT_LT(tip.min().y, at.y) << point.x << " " << point.y;
    EXPECT_GT(tip.max().y, at.y) << point.x << " " << point.y;
    // Either side will do, but the point must not lie within the tip's width.
    EXPECT_TRUE(tip.max().x < at.x || tip.min().x > at.x) << "beside it";
  }
}

TEST_F(StageScreenTest, FlyingIconsAreKeptForTheNextTransfer) {
  GameElementInfoPanel& tips = *panels().GetPanel<GameElementInfoPanel>();
  // Counts inactive images too, because an icon kept for later use is not on show.
  const auto flying = [&] { return tips.ContentTransform()->object()->GetComponentsInChildren<Image>(true).count(); };
  const int before = flying();
  const Ref<Sprite> icon = UIResourceManager::Instance()->GetIcon("wood");
  tips.PlayTransferAnimation({100, 100, 0}, {900, 500, 0}, icon, 1, 0.4f);
  tips.PlayTransferAnimation({100, 100, 0}, {900, 500, 0}, icon, 1, 0.4f);
  // Both transfers are in the air at once, so each needs an icon of its own.
  EXPECT_EQ(flying(), before + 2);
  Advance(0.6);
  // The first two flights took 0.4 seconds and are over. Making a new icon now would give before +
  // 3, and throwing away the finished ones would give before + 1; only reuse keeps the count at
  // before + 2.
  tips.PlayTransferAnimation({100, 100, 0}, {900, 500, 0}, icon, 1, 0.4f);
  EXPECT_EQ(flying(), before + 2);
}

TEST_F(StageScreenTest, TheBubblePanelKeepsOneBubbleOfEachKindAndATapElsewhereDismissesIt) {
  using Type = UIBubble::BubbleType;
  DialogBubblePanel& bubbles = *panels().GetPanel<DialogBubblePanel>();
  panels().ShowPanel<DialogBubblePanel>();
  const Handle<UIBubble> talk = bubbles.AddBubble(Type::talking);
  EXPECT_EQ(bubbles.AddBubble(Type::talking), talk);
  // Another kind of bubble is another object. Showing it puts the talking bubble away without
  // destroying it, which is why the same handle can come back further down.
  const Handle<UIBubble> item = bubbles.AddBubble(Type::itemInfo, {300, 200});
  EXPECT_NE(item, talk);
  EXPECT_FALSE(talk->object()->activeSelf());
  EXPECT_TRUE(bubbles.IsShowingBubble());

  // Any panel's interaction dismisses it.
  panels().GetPanel<GameInfoPanel>()->OnTriggerEvent.Invoke(infoPanel(), UIPanelEventType::Interact);
  EXPECT_FALSE(bubbles.IsShowingBubble());
  EXPECT_EQ(bubbles.AddBubble(Type::talking), talk) << "kept for reuse";

  const Handle<UIBubble> resource = bubbles.AddBubble(Type::addResource);
  // The resource bubble is the exception to dismissal: it remains active after an explicit request
  // to delete the current bubble.
  bubbles.DeleteBubble();
  EXPECT_TRUE(resource->object()->activeSelf()) << "a resource bubble ends by itself";
}

TEST_F(StageScreenTest, AResultWhoseCoinsWereBoostedOffersNoSecondBoost) {
  const auto data = MakeRef<StageCompletionData>();
  data->stageId = "screen_story";
  data->victory = true;
  // Set before Init, as the panel decides from this data whether the boost is on offer.
  data->boostedCoinReward = true;
  // Noted before Init and the showing of the panel, so coins paid by either of them would be
  // noticed as well.
  const int coins = PlayerSaveManager::Instance()->Coin();
  ResultPanel& result = *panels().GetPanel<ResultPanel>();
  result.Init(data);
  panels().ShowPanel<ResultPanel>();
  EXPECT_FALSE(result.advertisementBtn->interactable());
  // Confirming must have no effect here: the reward counts as boosted already, and the purse has
  // to stay as it was.
  result.DidConfirmReward();
  EXPECT_EQ(PlayerSaveManager::Instance()->Coin(), coins);
  TapOn("Skip");
  Advance(0.5);
  TapOn("Collect");
  EXPECT_FALSE(popups().CurrentPopup()) << "nothing is asked about a video";
}

TEST_F(StageScreenTest, TheBoostsPictureTurnsBetweenTheVideoAndTheCoinsUntilTheBoostIsTaken) {
  const auto data = MakeRef<StageCompletionData>();
  data->stageId = "screen_story";
  data->victory = true;
  ResultPanel& result = *panels().GetPanel<ResultPanel>();
  result.Init(data);
  panels().ShowPanel<ResultPanel>();
  // Fatal, because a boost that is not on offer would make the checks of the turning picture
  // meaningless.
  ASSERT_TRUE(result.advertisementBtn->interactable()) << "coins to double";
  const SceneObject& boost = *result.advertisementBtn->object();
  const Graphic& video = *boost.Find("Video")->GetComponent<Graphic>();
  const Graphic& coins = *boost.Find("Coins")->GetComponent<Graphic>();
  EXPECT_EQ(coins.color().a, 0);
  // The two pictures share one place and trade their alpha. After 0.9 seconds the first change is
  // complete, hence the exact 0 and 1.
  Advance(0.9);
  EXPECT_EQ(video.color().a, 0);
  EXPECT_EQ(coins.color().a, 1) << "the coins after the video";
  // At 2.4 seconds in all the video may still be fading in, so the check asks just for some alpha
  // above 0.
  Advance(1.5);
  EXPECT_GT(video.color().a, 0) << "and back";

  // Confirming ends the turning, and the pair has to settle on the video whatever phase it was in.
  result.DidConfirmReward();
  Advance(2);
  EXPECT_EQ(video.color().a, 1) << "taken: the picture rests";
  EXPECT_EQ(coins.color().a, 0);
}

/// A hurt creature's bar near the top of the view passes under the top bar's clock, not over it: the displays over
/// entities belong to the world, and every panel covers them and takes the touches over them, however often the
/// panels are shown again.
TEST_F(StageScreenTest, TheDisplaysOverEntitiesLieUnderEveryPanel) {
  const Handle<Entity> wolf = SpawnEntity("wolf", Vec3::zero, 1);
  Advance(0.1);
  // One point of damage is enough to bring up the creature's bar, which the order check needs on
  // the screen.
  Hit(wolf, 1);
  Advance(0.6);
  const Handle<EntityHudPanel> displays = EntityHudPanel::Find();
  const auto expectUnderThePanels = [&](const char* when) {
    const List<CanvasItem> items = RunState<CanvasSystem>().CollectItems();
    // The start values are the far ends. lastDisplay ends as the highest index of a display and
    // firstPanel as the lowest index of a panel's graphic; with items display, display, top bar
    // they become 1 and 2, and the order is right.
    int lastDisplay = -1, firstPanel = items.count();
    std::string panelInFront;
    for (int i = 0; i < items.count(); ++i) {
      const Handle<SceneObject> drawn = items[i].graphic->object();
      // Asked first, so that the displays' own panel is not counted among the panels that must lie
      // over it.
      if (drawn->IsChildOf(displays->object())) {
        lastDisplay = i;
      } else if (const Handle<UIPanel> panel = drawn->GetComponentInParent<UIPanel>(); panel && i < firstPanel) {
        firstPanel = i;
        panelInFront = panel->name();
      }
    }
    // Without a bar lastDisplay would stay -1 and the comparison below would pass for nothing. A
    // failure here leaves the lambda, not the whole test.
    ASSERT_GE(lastDisplay, 0) << when << ": the wolf's bar is on show";
    EXPECT_LT(lastDisplay, firstPanel) << when << ": a display is drawn over " << panelInFront;
  };
  expectUnderThePanels("on entry");
  // Hiding and showing again could move a panel within the drawing order, so the check is repeated
  // for the top bar and then for the displays themselves.
  panels().HidePanel<GameInfoPanel>();
  panels().ShowPanel<GameInfoPanel>();
  RunFrames();
  expectUnderThePanels("the top bar shown again");
  panels().HidePanel<EntityHudPanel>();
  panels().ShowPanel<EntityHudPanel>();
  RunFrames();
  expectUnderThePanels("the displays shown again");
}

/// A tap on the ground right under the top bar puts building mode's ghost there: its cancel and its tick keep below
/// the bar, where a tap reaches them, instead of going under it with the ghost.
TEST_F(StageScreenTest, AGhostPutRightUnderTheTopBarKeepsItsButtonsBelowIt) {
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 20}});
  BuildingModeManager& mode = *BuildingModeManager::Instance();
  mode.EnterBuildMode(BuildingModeManager::BuildingMode::Construction);
  BuildingModeEventArgs choice;
  choice.selectedConfig = GameConfigManager::Instance()->buildingConfig["build_palisade"];
  // Hands over the choice as if the building panel had answered, so no card has to be tapped.
  mode.HandleOnBuildingModePanelResponded(choice);
  const Handle<FacilityMarker> ghost = mode.currentFacilityMarker();
  ASSERT_TRUE(ghost);
  // In screen pixels, counted from the bottom: on a screen 1080 high this is about 907.
  const Vec2 underTheBar(Screen::width() * 0.5f, Screen::height() * 0.84f);
  // Maps the pixel back to the spot on the floor seen there, so the ghost appears at that height
  // on the screen wherever the camera stands.
  ghost->SetPosition(CameraGestureControl::Instance()->CalculateFloorWorldPosition(underTheBar), false);
  RunFrames(2);
  const Handle<EntityHUD> display = ghost->GetComponentInChildren<FacilityMarkerHudControl>()->HUD();
  // The cancel and the tick. The fixed count keeps the loop below from passing on an empty list.
  ASSERT_EQ(display->actions.count(), 2);
  for (const Handle<HUDAction>& action : display->actions) {
    const Vec2 middle = RectTransform::Of(*action->object())->worldRect().center();
    // The first hit is what a tap would reach. If nothing is hit the handle is empty, which the
    // next line catches.
    const Handle<Graphic> hit = EventSystem::RaycastAll(middle).ElementAtSafe(0);
    ASSERT_TRUE(hit) << action->name();
    // A graphic inside the button counts as the button. If the bar covered it, the hit would
    // belong to the bar, and its path appears in the message.
    EXPECT_TRUE(hit->object()->IsChildOf(action->object()))
        << action->name() << " lies under " << hit->object()->path();
  }
}

TEST_F(StageScreenTest, TheSelectionHintShowsBelowTheTopBarUntilItIsHidden) {
  SpecialSelectionModePanel& hint = *panels().GetPanel<SpecialSelectionModePanel>();
  panels().ShowPanel<SpecialSelectionModePanel>();
  hint.ShowLongLastingMessage("Pick a spot");
  RunFrames();
  EXPECT_TRUE(Shows("Pick a spot"));
  // Corners from the lower left, clockwise: 1 is the upper left, 0 the lower left.
  const auto words = hint.gameMsgText->rectTransform()->worldCorners();
  const auto food = bar().food->rectTransform()->worldCorners();
  EXPECT_LT(words[1].y, food[0].y) << "below the food counter, and so on the screen";
  hint.HideLongLastingMessage();
  RunFrames();
  EXPECT_FALSE(Shows("Pick a spot"));
}

TEST_F(StageScreenTest, TheTargetHintStandsClearOfTheSelectedHerosCard) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {2, 0, 0}, 0);
  SelectionManager& selection = *SelectionManager::Instance();
  selection.SelectEntity(hero, true, true);
  // Gives the hero's card time to open before the mode is entered.
  Advance(1);
  selection.EnterTargetSelectionMode({hero}, nullptr);
  RunFrames();
  const Handle<SceneObject> card = FindOnScreen("CharInventoryPopup/Frame");
  ASSERT_TRUE(card) << "the card stays while a skill waits for its target";
  const Handle<SceneObject> hint = FindOnScreen("SpecialSelectionModePanel/Area/Hint");
  ASSERT_TRUE(hint);
  // Compared as world rectangles, since the two belong to different panels and their local
  // coordinates do not match.
  EXPECT_FALSE(RectTransform::Of(*card)->worldRect().Overlaps(RectTransform::Of(*hint)->worldRect()))
      << "the card is drawn over the hint and would cut its words";
  selection.ExitSpecialSelectionMode();
}

TEST_F(StageScreenTest, TheBannerPlaysAndClosesOnRealTimeWhileTheStageStands) {
  const Handle<VictoryPopup> banner = popups().ShowPopup<VictoryPopup>("VictoryPopup");
  ASSERT_TRUE(banner);
  // The banner stops scaled time, so its own animation and its closing have to run on real time.
  EXPECT_EQ(Time::scale(), 0);
  TapOn("Backdrop");
  EXPECT_TRUE(banner->Visibility()) << "no closing before its animation ends";
  // Scaled time does not move during this wait. A banner that counted in scaled seconds would
  // still be open afterwards.
  Advance(2.2);
  EXPECT_FALSE(popups().FindActivePopup<VictoryPopup>());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(StageScreenTest, TheIdleRecordCountsWholeUnitsAtTheirWorth) {
  Ref<StageData> data = stage().GetStageData();
  // 12.7 shells count as 12, both in the label and in the worth, which has to come out as a whole
  // number of coins.
  data->resourceGatheredCount = StageData::Amounts{{"screen_shell", 12.7f}, {"hide", 4}};
  // 6125.9 seconds are 102 full minutes (6120) and 5 seconds. Minutes are not carried over into
  // hours, and the fraction is dropped.
  data->elapsedUnscaledRealTime = 6125.9f;
  InGameMenuControl::Instance()->ShowIdleResultPopup();
  const Handle<IdleResultPopup> record = popups().FindActivePopup<IdleResultPopup>();
  ASSERT_TRUE(record);
  EXPECT_TRUE(Shows("x12"));
  EXPECT_TRUE(Shows("36"));
  EXPECT_TRUE(Shows("102:05"));
  EXPECT_EQ(record->GetCoinValue(), 36);
  EXPECT_EQ(record->GetGemValue(), 0);
  // With no gems to count up there must be no tween for them either.
  EXPECT_FALSE(record->GetGemTweener());
}

TEST_F(StageScreenTest, ASelectedHeroIsMarkedUntilItIsSentToAResourceWhichGlowsWhileItIsTheTarget) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {2, 0, 0}, 0);
  const Handle<Entity> oak = SpawnEntity("oak", {-4, 0, 3});
  Advance(1);
  const Handle<SceneObject> marker = hero->object()->Find("Marker");
  const Handle<GlowObjectCmd> glow = oak->object()->Find("Model")->GetComponent<GlowObjectCmd>();
  ASSERT_TRUE(marker && glow);
  EXPECT_FALSE(marker->activeSelf());

  SelectionManager& selection = *SelectionManager::Instance();
  selection.SelectEntity(hero, true, true);
  Advance(0.5);
  EXPECT_TRUE(marker->activeSelf()) << "the selected hero's mark";
  EXPECT_FALSE(glow->isGlow);

  selection.SetTarget(oak, true);
  Advance(0.5);
  EXPECT_TRUE(glow->isGlow) << "the hero's target";
  EXPECT_FALSE(marker->activeSelf()) << "the new target takes the mark from the hero";

  selection.SetTarget(nullptr, false);
  Advance(0.5);
  EXPECT_FALSE(glow->isGlow) << "a target let go stops glowing";
  // Taking the hero out and selecting it again is what brings the mark back; letting the target go
  // is checked for the glow alone.
  selection.DeselectEntity(hero);
  selection.SelectEntity(hero, true, true);
  Advance(0.5);
  EXPECT_TRUE(marker->activeSelf()) << "selected again";
}

TEST_F(StageScreenTest, TheBoxButtonsStandClearOfTheHerosBagAndTheCommandGrid) {
  // Both boxes are made available and a hero is selected, so that everything that could collide is
  // on the screen together.
  stage().SetHasLootBox(true);
  stage().SetHasResourceBox(true);
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {2, 0, 0}, 0);
  SelectionManager::Instance()->SelectEntity(hero, true, true);
  Advance(1);
  const Handle<SceneObject> bag = FindOnScreen("CharInventoryPopup/Frame");
  ASSERT_TRUE(bag);
  const Handle<SceneObject> corner = FindOnScreen("Command_2/Plate");
  ASSERT_TRUE(corner) << "the command grid's top right cell";
  for (const char* box : {"LootBox/Button", "ResourceBox/Button"}) {
    const Handle<SceneObject> button = FindOnScreen(box);
    // A button that is not found must fail here, as it would otherwise pass for one that stands
    // clear.
    ASSERT_TRUE(button) << box;
    const Rect boxRect = RectTransform::Of(*button)->worldRect();
    EXPECT_FALSE(RectTransform::Of(*bag)->worldRect().Overlaps(boxRect)) << box;
    EXPECT_FALSE(RectTransform::Of(*corner)->worldRect().Overlaps(boxRect)) << box;
  }
}

TEST_F(StageScreenTest, ABoxButtonWaitsForItsBoxAndCoolsDownOnlyAfterAWatchedVideo) {
  // The search includes inactive objects: no box is available yet, so the button is not on show.
  const Handle<UILootBoxButton> box = infoPanel().object()->GetComponentInChildren<UILootBoxButton>(true);
  const Button& button = *box->button;
  EXPECT_FALSE(FindOnScreen("LootBox/Button"));
  stage().SetHasLootBox(true);
  ASSERT_TRUE(FindOnScreen("LootBox/Button"));
  // Counted before the box goes and comes back. If each appearance added a listener, one tap would
  // run the handler several times.
  const int listeners = button.onClick.count();
  stage().SetHasLootBox(false);
  stage().SetHasLootBox(true);
  EXPECT_EQ(button.onClick.count(), listeners);
  EXPECT_TRUE(button.interactable());

  TapOn("LootBox/Button");
  // Going back declines the offer, and that must not start the cooldown.
  PressBack();
  Advance(0.5);
  EXPECT_FALSE(popups().CurrentPopup());
  EXPECT_TRUE(button.interactable()) << "a declined video costs no wait";

  TapOn("LootBox/Button");
  TapText("Watch video");
  // Leaves time for the video to play through before the popups are closed.
  Advance(7);
  popups().HideAllPopup();
  Advance(1);
  EXPECT_FALSE(button.interactable());
  // Part of the cooldown has passed already in the second before, so waiting its full length is
  // sure to reach the end.
  Advance(GameConfigManager::Instance()->generalConfig()->uiLootBoxButtonCD);
  EXPECT_TRUE(button.interactable());
}

TEST_F(StageScreenTest, ABoxButtonsCooldownGoesOnAfterAResume) {
  // Looked up anew at each use, so that after the resume the checks reach the button of the stage
  // then running and not one from before the save.
  const auto box = [] {
    return panels().GetPanel<GameInfoPanel>()->object()->GetComponentInChildren<UILootBoxButton>();
  };
  const float cooldown = GameConfigManager::Instance()->generalConfig()->uiLootBoxButtonCD;
  stage().SetHasLootBox(true);
  box()->StartButtonCooldown();
  Advance(2);
  SaveAndResume();
  ASSERT_TRUE(FindOnScreen("LootBox/Button"));
  EXPECT_FALSE(box()->button->interactable());
  // Counting the 2 seconds before the save, cooldown - 0.5 seconds have now passed and the button
  // must still wait. The next second takes it to cooldown + 0.5. Had the resume restarted the
  // cooldown, 1.5 seconds would then still be missing.
  Advance(cooldown - 2.5);
  EXPECT_FALSE(box()->button->interactable());
  Advance(1);
  EXPECT_TRUE(box()->button->interactable()) << "the two seconds before the save count";
}

}  // namespace
}  // namespace tide
