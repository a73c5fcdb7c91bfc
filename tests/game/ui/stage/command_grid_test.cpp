/*
 * Tests the grid of command buttons from the selection through to the order a unit receives.
 * Selecting entities fills the slots, processing a slot opens a submenu or starts a target step,
 * and giving a target, a position or a confirmed building marker issues the command to the slot's
 * owners. The grid, the selection manager and the building mode manager are shared singletons
 * whose modes must agree, so many checks read both the grid and the selection after a step. The
 * later tests follow single cells as cooldowns, fuel and facility work change.
 */
#include "app/screen_survey.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/combat/active_skill.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/controls/enhance_button.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/stage/commands/entity_command_cell.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/ui/stage/entity_command_panel.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"
#include "support/touch.h"

namespace tide {
namespace {

// Base level 1 is set before anything spawns. No base exists unless a test spawns one, which lets
// tests see the grid both with and without the camp's facilities.
class CommandGridTest : public StageTest {
 protected:
  CommandGridTest() : StageTest("command_stage") { StageDataManager::Instance()->SetBaseLevel(1); }

  static EntityCommandPanel& Panel() { return *UIPanelManager::Instance()->GetPanel<EntityCommandPanel>(); }
  static EntityCommandCellContainer& Grid() { return *Panel().cellContainer; }
  static SelectionManager& Selection() { return *SelectionManager::Instance(); }
  // An empty string stands for a slot without a command, so tests can compare ids without a null
  // check.
  static std::string Shown(int slot) {
    const Ref<CommandButtonConfig> command = Grid().GetCommand(slot);
    return command ? command->id : "";
  }
  static Handle<EntityCommandCell> Cell(int slot) { return Grid().GetCell<EntityCommandCell>(slot); }
  static bool Enabled(int slot) { return Cell(slot)->button()->interactable(); }
  static void Select(const List<Handle<Entity>>& entities) { Selection().SelectAllEntities(entities, true); }
  static Handle<ActiveSkill> SkillOf(Handle<Unit> hero) { return hero->survivalActor->activeSkill; }
  /// The slot of the hero's own skill button.
  static int SkillSlot(Handle<Unit> hero) {
    // The command type alone is not enough, since two selected heroes can each have a cast button;
    // the owner list tells them apart. The result is -1 when there is no such slot, so callers
    // assert on it before they use it as an index.
    for (const auto& [slot, command] : Grid().currentCommandButtons()) {
      if (command->commandActionType == UnitCommandType::CastSkill && Grid().commandOwners().At(slot)->Contains(hero))
        return slot;
    }
    return -1;
  }

  // The two frames let the new unit settle before a test selects it or reads its commands.
  Handle<Unit> SpawnHero(const std::string& rowId, Vec3 position) {
    const Handle<Unit> hero = SpawnEntity<Unit>(rowId, position, 0);
    RunFrames(2);
    return hero;
  }
};

TEST_F(CommandGridTest, ShowsWhatTheSelectionOffersOrElseTheCamp) {
  const Handle<Unit> scout = SpawnHero("grid_scout", {4, 0, 0});
  const Handle<Unit> rival = SpawnHero("grid_rival_scout", {-4, 0, 0});
  Select({scout, rival});
  EXPECT_EQ(Shown(2), "grid_menu") << "the first to claim a slot keeps it";
  // One button serves both heroes, so both are its owners and a command from it goes to the two of
  // them.
  EXPECT_EQ(*Grid().commandOwners().At(2), (List<Handle<Entity>>{scout, rival}));
  EXPECT_EQ(Shown(3), "") << "no cooking pot to open, so the button hides";
  // Skills are not merged as the shared menu is: each hero keeps a slot of its own.
  EXPECT_NE(SkillSlot(scout), SkillSlot(rival));
  EXPECT_FALSE(Enabled(8)) << "an empty slot";
  EXPECT_FALSE(Cell(8)->icon->object()->activeSelf());
  EXPECT_FALSE(Cell(8)->frame->object()->activeSelf());
  // It hardly shows, so a touch on it goes through to the world; a slot with a command takes its touches.
  EXPECT_FALSE(Cell(8)->button()->GetComponent<Graphic>()->raycastTarget);
  EXPECT_FALSE(Cell(3)->button()->GetComponent<Graphic>()->raycastTarget);
  EXPECT_TRUE(Cell(2)->button()->GetComponent<Graphic>()->raycastTarget);

  // The base brings its cooking pot and its store.
  SpawnEntity("base_station1", {-12, 0, 12}, 0);
  RunFrames(2);
  // The selection has not changed since the base appeared, so the test asks for the rebuild
  // itself.
  Grid().ResetPanel(true);
  EXPECT_EQ(Shown(3), "grid_open_pot");
  EXPECT_TRUE(Enabled(3));
  EXPECT_TRUE(Cell(3)->button()->GetComponent<Graphic>()->raycastTarget) << "the empty slot's cell, reused";

  // With nothing selected the grid falls back to the camp's commands, so the store takes slot 0
  // and the heroes' menu leaves slot 2.
  Selection().DeselectAllEntities();
  EXPECT_EQ(Shown(0), "cmd_open_storage");
  EXPECT_TRUE(Enabled(0));
  EXPECT_EQ(Shown(2), "");
}

TEST_F(CommandGridTest, AHeldCommandIsNamedUntilItIsLetGo) {
  SpawnEntity("base_station1", {-12, 0, 12}, 0);
  RunFrames(2);
  Selection().DeselectAllEntities();
  Grid().ResetPanel(true);
  RunFrames(2);
  ASSERT_EQ(Shown(0), "cmd_open_storage");
  // Taken as a screen position, because the test presses with a real touch instead of calling the
  // grid.
  const Vec2 plate = MiddleOf(Cell(0)->button()->object());
  Input::Press(0, plate);
  // The finger stays down all this time; the name shows because of the hold, and goes after the
  // release below.
  Advance(0.8);
  EXPECT_TRUE(ScreenSurvey().FindText("Storage").has_value()) << "a hold says what the button does";
  Input::Release(0);
  RunFrames(2);
  EXPECT_FALSE(ScreenSurvey().FindText("Storage").has_value());
}

TEST_F(CommandGridTest, AMenuOpensAndTheBackKeyOrCancelClosesIt) {
  const Handle<Unit> scout = SpawnHero("grid_scout", {});
  Select({scout});
  EXPECT_FALSE(Panel().HandleBackButton()) << "nothing to cancel at the root";

  // The cancel command carries its own slot index, so the test does not fix where the way back
  // sits.
  const int cancelSlot = EntityCommandCellContainer::cancel()->index;
  // The first pass leaves by the cancel slot and the second by the back key. The second also
  // proves that the menu opens again after it has been closed.
  for (const bool byBackKey : {false, true}) {
    Grid().ProcessCommand(2);
    EXPECT_EQ(Shown(0), "grid_charge");
    EXPECT_EQ(Shown(1), "grid_demolish");
    EXPECT_EQ(Shown(cancelSlot), "cmd_cancel");
    EXPECT_TRUE(Cell(cancelSlot)->icon->sprite() && Cell(cancelSlot)->icon->object()->activeSelf())
        << "the way back is drawn, not an empty plate";
    EXPECT_EQ(*Grid().GetCommandOwner(cancelSlot), (List<Handle<Entity>>{scout}));
    if (byBackKey) {
      EXPECT_TRUE(Panel().HandleBackButton());
    } else {
      Grid().ProcessCommand(cancelSlot);
    }
    EXPECT_EQ(Shown(2), "grid_menu");
    // Empty owners mean the grid is at its root; inside a submenu they are the units the menu was
    // opened for.
    EXPECT_FALSE(Grid().currentCommandOwners());
  }

  StageDataManager::Instance()->SetCommandAvailiblity("grid_demolish", false);
  // Opened again after the row was switched off, since the submenu has to be filled with the new
  // availability.
  Grid().ProcessCommand(2);
  EXPECT_EQ(Shown(1), "") << "an unavailable row leaves the submenu too";
  // Switched off while its own submenu is open, so the grid has to leave the menu as well as drop
  // the button.
  StageDataManager::Instance()->SetCommandAvailiblity("grid_menu", false);
  EXPECT_EQ(Shown(2), "");
  EXPECT_FALSE(Grid().currentCommandOwners()) << "a change of availability goes back to the root";
}

TEST_F(CommandGridTest, AMenuOutlivesASelectionChangeWhileOneOfItsOwnersStays) {
  // Both units come from the same row, so they share the menu button and both own the submenu it
  // opens.
  const Handle<Unit> scout = SpawnHero("grid_scout", {3, 0, 0});
  const Handle<Unit> other = SpawnHero("grid_scout", {-3, 0, 0});
  Select({scout, other});
  Grid().ProcessCommand(2);
  // One owner is still selected, so the submenu stays up; the next call removes the last one.
  Selection().DeselectEntity(other);
  EXPECT_EQ(Shown(0), "grid_charge");
  Selection().DeselectEntity(scout);
  EXPECT_EQ(Shown(0), "") << "back at the root, with nobody left";
  EXPECT_FALSE(Grid().currentCommandOwners());
}

TEST_F(CommandGridTest, ACastWaitsForATargetOrACancel) {
  const Handle<Unit> fisher = SpawnHero("fisher", {2, 0, 0});
  const Handle<Unit> other = SpawnHero("forager", {-2, 0, 0});
  const Handle<Entity> wolf = SpawnEntity("wolf", {0, 0, 5}, 1);
  Select({fisher, other});
  const int slot = SkillSlot(fisher);
  ASSERT_GE(slot, 0);
  // The forager is selected too, but does not own this button, so the cast must not reach it.
  EXPECT_EQ(*Grid().commandOwners().At(slot), (List<Handle<Entity>>{fisher}));

  // Cancelled, nothing is cast.
  Grid().ProcessCommand(slot);
  EXPECT_EQ(Selection().selectionMode(), SelectionMode::SelectEntityAsTarget);
  EXPECT_TRUE(Selection().EntityAsTargetPredicate(wolf)) << "one of the owners can cast at it";
  Grid().ProcessCommand(EntityCommandCellContainer::cancel()->index);
  EXPECT_EQ(Selection().selectionMode(), SelectionMode::Normal);
  // Given in normal mode, after the cancel. The two frames that follow leave time for a cast that
  // was wrongly kept to show itself.
  Selection().SetTarget(wolf, false);
  RunFrames(2);
  // A unit without an order has no current command, so that is tested before its type is read.
  EXPECT_FALSE(fisher->currentCommand() && fisher->currentCommand()->commandType == UnitCommandType::CastSkill);

  // Chosen: the skill goes at the target, and the grid is back at its root.
  Grid().ProcessCommand(slot);
  // The checks that follow run no frames: mode, grid and order must all have changed by the time
  // this call returns.
  Selection().SetTarget(wolf, false);
  EXPECT_EQ(Selection().selectionMode(), SelectionMode::Normal);
  EXPECT_FALSE(Grid().currentCommandOwners());
  ASSERT_TRUE(fisher->currentCommand());
  EXPECT_EQ(fisher->currentCommand()->commandType, UnitCommandType::CastSkill);
  EXPECT_EQ(fisher->commandTargetEntity(), wolf);
  EXPECT_FALSE(other->currentCommand() && other->currentCommand()->commandType == UnitCommandType::CastSkill);
}

TEST_F(CommandGridTest, ALeftSelectionEndsAPendingTargetStepUnissued) {
  const Handle<Unit> fisher = SpawnHero("fisher", {2, 0, 0});
  const Handle<Unit> other = SpawnHero("forager", {-2, 0, 0});
  const Handle<Entity> wolf = SpawnEntity("wolf", {0, 0, 5}, 1);
  Select({fisher});
  Grid().ProcessCommand(SkillSlot(fisher));
  ASSERT_EQ(Selection().selectionMode(), SelectionMode::SelectEntityAsTarget);

  // The entities are handed to the grid directly, not through the selection manager, so it is the
  // grid that must end the target step its old owner began.
  Grid().SetEntity({other});
  EXPECT_EQ(Selection().selectionMode(), SelectionMode::Normal);
  // A later target of any kind must not reach the old owner.
  Selection().EnterTargetSelectionMode({}, nullptr);
  Selection().SetTarget(wolf, false);
  Selection().ExitSpecialSelectionMode();
  EXPECT_FALSE(fisher->currentCommand() && fisher->currentCommand()->commandType == UnitCommandType::CastSkill);
}

TEST_F(CommandGridTest, MakingCampPlacesTheFootprintAndLetsTheCarGoOnlyFromAGroup) {
  const Handle<Entity> base = SpawnEntity("base_station1", {-12, 0, 12}, 0);
  const Handle<Unit> scout = SpawnHero("grid_scout", {6, 0, -6});
  const Handle<Unit> other = SpawnHero("grid_scout", {-6, 0, -6});
  // The car is not spawned but made from the base, so the test goes on only once the entity
  // manager reports it.
  ASSERT_TRUE(base->commandReceiver->IssueTransformToCarCommand());
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(EntityManager::Instance()->MainCampCar()); }, 30));
  const Handle<Entity> car = EntityManager::Instance()->MainCampCar();
  RunFrames(2);
  BuildingModeManager& building = *BuildingModeManager::Instance();
  // Searched on each call because the slot is read for different selections. It gives -1 when the
  // command is not offered.
  const auto unpackSlot = [] {
    for (const auto& [slot, command] : Grid().currentCommandButtons()) {
      if (command->id == "cmd_unpack") return slot;
    }
    return -1;
  };
  // The car's handle is tested first and its command second, so this is simply false for a car
  // that is gone or idle.
  const auto unpacking = [&] {
    return car && car->currentCommand() && car->currentCommand()->commandType == UnitCommandType::TransformToBase;
  };

  // Leaving building mode by its own cancel ends the step with nothing given.
  Select({car, scout, other});
  ASSERT_GE(unpackSlot(), 0);
  Grid().ProcessCommand(unpackSlot());
  ASSERT_TRUE(building.isOn());
  EXPECT_EQ(building.buildingMode(), BuildingModeManager::BuildingMode::Transform);
  // The grid records building mode as the mode it is in, which is how it can notice that the mode
  // has ended.
  EXPECT_EQ(Grid().previousSelectionMode, SelectionMode::Building);
  // The cancel comes from the building manager and not from the grid, so the grid must learn of it
  // and fall back to normal by itself.
  building.HandleOnCancelBuild();
  EXPECT_EQ(Grid().previousSelectionMode, SelectionMode::Normal);
  EXPECT_EQ(Selection().selectionMode(), SelectionMode::Normal);
  EXPECT_FALSE(unpacking());

  // Confirmed from a group, the car goes to the marker and leaves the group.
  for (const bool alone : {false, true}) {
    Select(alone ? List<Handle<Entity>>{car} : List<Handle<Entity>>{car, scout, other});
    ASSERT_FALSE(unpacking());
    Grid().ProcessCommand(unpackSlot());
    ASSERT_TRUE(building.currentFacilityMarker());
    building.currentFacilityMarker()->SetPosition({14, 0, 16}, false);
    // Read before the confirmation, which ends building mode. The order is compared with the
    // marker's own construct position, not with the coordinates passed to SetPosition.
    const Vec3 point = building.currentFacilityMarker()->GetConstructPosition();
    building.HandleOnConfirmBuild();
    ASSERT_TRUE(unpacking()) << (alone ? "alone" : "in a group");
    EXPECT_LT(Distance(car->commandTargetPosition(), point), 0.01f);
    EXPECT_FALSE(building.isOn());
    EXPECT_EQ(Grid().previousSelectionMode, SelectionMode::Normal);
    // In a group the car drops out and the scouts stay selected; alone it stays selected, since
    // there is no group to leave.
    EXPECT_EQ(car->Selected(), alone);
    EXPECT_EQ(scout->Selected(), !alone);
    // Ends the order before the car unpacks, so that the next pass still has a car and starts with
    // no command on it.
    car->commandReceiver->FinishCommand();
    RunFrames(1);
  }
}

TEST_F(CommandGridTest, AChargeGivesEachUnitItsOwnPointAroundTheTarget) {
  for (const int count : {1, 3}) {
    List<Handle<Entity>> scouts;
    // The spawn row moves back with the count, to z = -4 for one scout and z = -12 for three, so
    // the second group does not appear on top of the scout from the first pass. Along x the units
    // stand at -2, 0 and 2.
    for (int i = 0; i < count; ++i) scouts.Add(SpawnHero("grid_scout", {i * 2.0f - 2, 0, count * -4.0f}));
    Select(scouts);
    // Slot 2 opens the menu and slot 0 of that menu is the charge, which then waits for a
    // position.
    Grid().ProcessCommand(2);
    Grid().ProcessCommand(0);
    ASSERT_EQ(Selection().selectionMode(), SelectionMode::SelectPositionAsTarget);
    const Vec3 point{10, 0, 10};
    Selection().SetPosition(point, false);
    List<Vec3> points;
    for (const Handle<Entity>& scout : scouts) {
      ASSERT_TRUE(scout->currentCommand());
      EXPECT_EQ(scout->currentCommand()->commandType, UnitCommandType::AttackMove);
      points.Add(scout->commandTargetPosition());
    }
    if (count == 1) {
      EXPECT_LT(Distance(points[0], point), 0.01f);
    } else {
      // Several units are spread on a ring of about 1.5 around the point, while a lone unit goes
      // to the point itself. The distance alone would also hold if all had the same spot, hence
      // the comparison of two points after it.
      for (const Vec3 each : points) EXPECT_NEAR(Distance(each, point), 1.5f, 0.1f);
      EXPECT_NE(points[0], points[1]);
    }
    Selection().DeselectAllEntities();
  }
}

TEST_F(CommandGridTest, ASkillButtonSweepsItsCooldownAndShinesWhenReady) {
  const Handle<Unit> hero = SpawnHero("forager", {});
  Select({hero});
  const int slot = SkillSlot(hero);
  ASSERT_GE(slot, 0);
  EXPECT_TRUE(Enabled(slot));
  EXPECT_TRUE(Cell(slot)->shineEffectorActive) << "a skill that is ready shines";

  // Goes through the button's click event instead of ProcessCommand, so the link from the button
  // to the grid is tested too.
  Cell(slot)->button()->onClick.Invoke();
  const Handle<ActiveSkill> skill = SkillOf(hero);
  // The click only orders the cast, so the test waits for the cooldown to begin instead of
  // expecting it at once.
  ASSERT_TRUE(AdvanceUntil([&] { return skill->remainingCooldown() > 0; }));
  EXPECT_FALSE(Cell(slot)->shineEffectorActive) << "a new cooldown stops the shine";
  Advance(2);
  // The sweep is the share of the cooldown still left: full at the start, half at the midpoint,
  // nothing at the end.
  EXPECT_NEAR(Cell(slot)->cdImage->fillAmount(), skill->remainingCooldown() / skill->cooldown, 0.01f);
  Grid().ResetPanel(true);
  EXPECT_FALSE(Enabled(slot)) << "shown anew while it cools down";
  const HsvModifier& picture = *Cell(slot)->icon->GetComponent<HsvModifier>();
  EXPECT_LT(picture.saturation, 0) << "its picture dulled";

  // No frame runs before the checks, so the cell has to react to the change itself. The grid is
  // not reset either: the same cell must become enabled, shine and regain its colours.
  skill->SetRemainingCooldown(0);
  EXPECT_EQ(Cell(slot)->cdImage->fillAmount(), 0);
  EXPECT_TRUE(Enabled(slot));
  EXPECT_TRUE(Cell(slot)->shineEffectorActive);
  EXPECT_EQ(picture.saturation, 0);
  EXPECT_EQ(picture.value, 0);

  Selection().DeselectAllEntities();
  // The hero's skill cools down again while the slot no longer shows it. A cell still tied to that
  // skill would show a sweep here.
  skill->SetRemainingCooldown(10);
  EXPECT_EQ(Cell(slot)->cdImage->fillAmount(), 0) << "a cell that shows another command no longer listens";
}

TEST_F(CommandGridTest, ARefillButtonCountsTheFuelThatTheCampCanGive) {
  SpawnEntity("base_station1", {-12, 0, 12}, 0);
  const Handle<Entity> fire = SpawnEntity("campfire", {8, 0, 0}, 0);
  RunFrames(2);
  // Subtracting all but 140 of the maximum leaves a full fire at 140, which is the level the
  // counts below are based on.
  fire->hitPoint()->Subtract(fire->hitPoint()->maxValue() - 140);
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 2}});
  Select({fire});
  ASSERT_EQ(Shown(0), "cmd_refill");
  const Handle<Text> count = Cell(0)->text;
  EXPECT_TRUE(count->object()->activeSelf());
  EXPECT_EQ(count->text(), "<color=white>2</color>") << "three are needed, two are there";

  // The button shows the smaller of what the fire needs and what the camp holds, red at zero. With
  // a need of three, two wood give 2, none gives 0, and nine give 3. No frames run in between, so
  // the text follows the camp's changes directly.
  SurvivalMainCamp::Instance()->ConsumeIngredients({{"wood", 2}}, false);
  EXPECT_EQ(count->text(), "<color=red>0</color>");
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 9}});
  EXPECT_EQ(count->text(), "<color=white>3</color>");
  // The camp still holds nine wood, so this zero comes from the fire, which at 200 no longer needs
  // a refill.
  fire->hitPoint()->Add(60);
  EXPECT_EQ(count->text(), "<color=red>0</color>");
}

TEST_F(CommandGridTest, FacilityButtonsShowWhatIsMadeAndWhenTheBaseCanGrow) {
  const Handle<Entity> base = SpawnEntity("base_station1", {-12, 0, 12}, 0);
  RunFrames(2);
  Select({base});
  ASSERT_EQ(Shown(1), "cmd_open_crafting");
  ASSERT_EQ(Shown(3), "cmd_open_base");
  const auto facilityOf = [](Handle<Entity> entity) {
    return entity->object()->GetComponentInChildren<SurvivalProductionFacility>();
  };
  SurvivalMainCamp& camp = *SurvivalMainCamp::Instance();

  // The workshop at work shows its product, with the command's own icon small.
  const Handle<SurvivalProductionFacility> workshop = facilityOf(EntityManager::Instance()->CraftingFacility());
  // The handles to this cell and to the base's cell are kept throughout. That works because the
  // selection stays the same, so slots 1 and 3 go on showing the same commands.
  const Handle<EntityCommandCell> craft = Cell(1);
  const Ref<Sprite> ownIcon = craft->icon->sprite();
  EXPECT_FALSE(craft->sub_icon->object()->activeSelf());
  const Ref<CraftingConfig> axe = GameConfigManager::Instance()->craftingConfig["craft_axe"];
  // The recipe is paid from the camp, so its ingredients must be there before it is queued.
  camp.AddItemCollection(axe->ingredients);
  ASSERT_TRUE(workshop->AddRecipeToQueue(axe, SurvivalMainCamp::Instance()));
  workshop->SetProgress(0.01f);
  EXPECT_NE(craft->icon->sprite(), ownIcon);
  EXPECT_TRUE(craft->sub_icon->object()->activeSelf());
  EXPECT_EQ(craft->cellTypeSwitch->CurrentIndex(), 1);
  // Progress is mapped onto the range from 0.05 to 1, so work that has just begun is already
  // visible: 0.01 gives 0.05 + 0.0095 = 0.0595.
  EXPECT_NEAR(craft->upgradeProgressImage->fillAmount(), 0.05f + 0.95f * 0.01f, 1e-4f) << "a sliver at least";

  // The base shines while the camp can pay for its upgrade, and stops at the first change that leaves it short.
  const Handle<SurvivalProductionFacility> station = facilityOf(EntityManager::Instance()->TransformationFacility());
  const Ref<FacilityUpgradeConfig> upgrade = station->GetUpgrade();
  ASSERT_TRUE(upgrade);
  const Handle<EntityCommandCell> grow = Cell(3);
  EXPECT_FALSE(grow->shineEffectorActive);
  camp.AddItemCollection(upgrade->ingredients);
  EXPECT_TRUE(grow->shineEffectorActive);
  // Taking one unit of one ingredient is enough to make the upgrade too dear. It is given back
  // below, since the upgrade can only be queued when it can be paid in full.
  camp.ConsumeIngredients({{upgrade->ingredients.Keys()[0], 1}}, false);
  EXPECT_FALSE(grow->shineEffectorActive);

  camp.AddItemCollection({{upgrade->ingredients.Keys()[0], 1}});
  ASSERT_TRUE(station->AddRecipeToQueue(upgrade, SurvivalMainCamp::Instance()));
  RunFrames(2);
  EXPECT_EQ(grow->cellTypeSwitch->CurrentIndex(), 1) << "upgrading";
}

}  // namespace
}  // namespace tide
