/*
 * Drives building mode as the panel would: enter a mode, choose a building, move its ghost,
 * confirm. Choosing creates the ghost if the building can be had, and confirming either places a
 * construction, opens a dialog or, in transform mode, reports the position. The tests check the
 * cells, the cost, the pause and the selection around these steps. The fixture puts a base out of
 * the way and stocks 20 wood and 10 stone, on which the expected amounts rest.
 */
#include "camp_test.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/building/building_mode_panel.h"
#include "game/units/control/selection_manager.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

using Mode = BuildingModeManager::BuildingMode;

class BuildingModeTest : public CampTest {
 protected:
  BuildingModeTest() {
    Instantiate(Assets::LoadTemplate("camp/dialogs"));
    SpawnEntity("base_station1", {-20, 0, -20}, 0);
    Camp()->AddItemCollection({{"wood", 20}, {"stone", 10}});
  }

  static BuildingModeManager& Manager() { return *BuildingModeManager::Instance(); }
  static Handle<FacilityMarker> Ghost() { return Manager().currentFacilityMarker(); }
  // Hands the choice straight to the manager, in place of a press in the panel.
  static void Choose(const std::string& buildingId) {
    BuildingModeEventArgs choice;
    choice.selectedConfig = Tables().buildingConfig[buildingId];
    Manager().HandleOnBuildingModePanelResponded(choice);
  }
  static bool DialogIsOpen() { return static_cast<bool>(PopupManager::Instance()->FindActivePopup<MessagePopup>()); }
};

TEST(BuildingGridTest, OddSidesAreCentredOnACell) {
  // Cells are 2 units wide and round down, so -0.1 falls in cell -1 and 3.9 in cell 1.
  EXPECT_EQ(BuildingModeManager::WorldToGrid({-0.1f, 0, 3.9f}), (Vec2Int{-1, 1}));
  // Three cells wide, it is centred on cell -1, at -2 + 1 = -1; two cells deep, it is centred on
  // the border at 1 * 2 = 2.
  EXPECT_EQ(BuildingModeManager::GridToWorld({-1, 1}, {3, 2}), Vec3(-1, 0, 2));
  EXPECT_EQ(BuildingModeManager::GridToWorld({3, 4}, {1, 1}), Vec3(7, 0, 9));
}

TEST_F(BuildingModeTest, BuildsARowUntilTheWorkersAreBusy) {
  const Handle<Entity> hero = SpawnHero({-10, 0, 10});
  SelectionManager::Instance()->SelectEntity(hero, true, false);
  Manager().EnterBuildMode(Mode::Construction);
  EXPECT_FALSE(hero->Selected());
  EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 1);

  Choose("build_palisade");
  // Snaps to cell (3, 4), whose centre is (7, 0, 9).
  Ghost()->SetPosition({6.5f, 0, 8.5f}, false);
  Manager().HandleOnConfirmBuild();
  RunFrames(30);
  // The ghost was not moved by hand: it has stepped on to the next cell, so this confirmation
  // builds at (9, 0, 9) and ends the mode.
  Manager().HandleOnConfirmBuild();
  EXPECT_FALSE(Manager().isOn());
  // Leaving a mode that is already off must not take the pause count below 0.
  Manager().ExitBuildMode();
  EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
  EXPECT_TRUE(hero->Selected());
  EXPECT_EQ(Manager().constructionCount(), 2);
  // Two palisades at 3 wood each: 20 - 6 = 14.
  EXPECT_EQ(Stock("wood"), 14);

  Advance(6);
  ASSERT_EQ(EntitiesOfRow("palisade").count(), 2);
  EXPECT_EQ(EntitiesOfRow("palisade")[1]->object()->position(), Vec3(9, 0, 9));
  EXPECT_EQ(Manager().constructionCount(), 0);
  EXPECT_FALSE(GameUtils::IsInNavmesh({7, 0, 9}));
  Hit(First("palisade"), 9999);
  // The ground opens again some time after the wall falls, not necessarily at once.
  Advance(3);
  EXPECT_TRUE(GameUtils::IsInNavmesh({7, 0, 9}));
}

TEST_F(BuildingModeTest, ABadCellIsRefusedAndSearchedAround) {
  SpawnEntity("loose_stones", {11, 0, 1});
  SpawnEntity("campfire", {15, 0, 1}, 0);
  SpawnHero({1, 0, 11});
  Advance(1);
  Manager().EnterBuildMode(Mode::Construction);
  Choose("build_palisade");
  // Loose stones may be built over; a campfire and a hero may not. The point at 45 is empty and is
  // refused for where it lies.
  const std::pair<Vec3, bool> cells[] = {
      {{11, 0, 1}, true}, {{15, 0, 1}, false}, {{45, 0, 1}, false}, {{1, 0, 11}, false}};
  for (const auto& [point, valid] : cells) {
    Ghost()->SetPosition(point, false);
    EXPECT_EQ(Ghost()->IsValidLocation(), valid) << point.x;
  }
  // The ghost still stands on the last point, which is refused, so this asks and spends nothing.
  Manager().HandleOnConfirmBuild();
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_EQ(Stock("wood"), 20);
  Ghost()->SetPosition({1, 0, 11}, true);
  // With the search on, the ghost leaves the hero's cell for a free one diagonally beside it.
  EXPECT_EQ(Ghost()->position(), Vec3(-1, 0, 9));
}

TEST_F(BuildingModeTest, ABuildingOutOfReachGetsNoGhost) {
  Manager().EnterBuildMode(Mode::Construction);
  Choose("build_stone_wall");
  EXPECT_FALSE(Ghost());
  // Takes all the wood, so that even the palisade cannot be paid for.
  Camp()->AddItem("wood", -20);
  Choose("build_palisade");
  EXPECT_FALSE(Ghost());
}

TEST_F(BuildingModeTest, ACollectorMarksItsResourcesAndAsksWithoutAny) {
  SpawnEntity("granite", {20, 0, 0});
  SpawnEntity("iron_lode", {20, 0, 5});
  SpawnEntity("rock", {20, 0, -5});
  Manager().EnterBuildMode(Mode::Construction);
  Choose("build_quarry");
  Ghost()->SetPosition({15, 0, 1}, false);
  // Three deposits lie near, but just one is of the kind this building collects.
  EXPECT_EQ(Ghost()->NumOfTargetResource(), 1);
  Ghost()->SetPosition({1, 0, 1}, false);
  EXPECT_EQ(Ghost()->NumOfTargetResource(), 0);
  Manager().HandleOnConfirmBuild();
  EXPECT_TRUE(DialogIsOpen());
  EXPECT_FALSE(First("construction"));
}

TEST_F(BuildingModeTest, TransformModeIgnoresTheCarAndOnlyReports) {
  const Handle<Entity> car = SpawnEntity("camp_car1", {12, 0, 13}, 0);
  std::optional<Vec3> chosen;
  Manager().BuildingPositionSelected.Add(
      this, [&](const BuildingPositionSelectedEventArgs& args) { chosen = args.position; });
  // The car's own collider is passed as one to ignore, or the car would block the spot it stands
  // on.
  Manager().EnterBuildMode(Mode::Transform, Tables().buildingConfig["base_footprint"], {car->entityCollider()});
  Ghost()->SetPosition({12, 0, 13}, false);
  Manager().HandleOnConfirmBuild();
  EXPECT_EQ(chosen, Vec3(12, 0, 13));
  EXPECT_FALSE(First("construction"));
}

}  // namespace
}  // namespace tide
