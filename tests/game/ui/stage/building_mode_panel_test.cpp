/*
 * Exercises the building mode panel on a live stage: which buildings the list offers, what a
 * building cell shows, and what the builder cells show and answer. Entering a mode through the
 * manager brings the panel up; tests then work its toggles, tabs and click events and read the
 * cells back. Camp stock, base level and the filters together decide what the cells show, so each
 * test sets up the stock or level it needs before it reads them.
 */
#include "game/ui/stage/building/building_mode_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/building_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/facilities/construction.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/building/building_cell.h"
#include "game/ui/stage/building/building_views.h"
#include "game/units/control/selection_manager.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using Mode = BuildingModeManager::BuildingMode;

// The fixture starts from base level 1 and one spawned station, and runs two frames before a test
// body begins. Expectations such as the level 1 limit in the filter cases and the locked stone
// wall depend on that level. The accessors look everything up anew on each call and dereference it
// unchecked, so they need a panel that the manager can already return.
class BuildingModePanelTest : public StageTest {
 protected:
  BuildingModePanelTest() : StageTest("command_stage") {
    StageDataManager::Instance()->SetBaseLevel(1);
    SpawnEntity("base_station1", {-20, 0, -20}, 0);
    RunFrames(2);
  }

  static BuildingModeManager& Manager() { return *BuildingModeManager::Instance(); }
  static BuildingModePanel& Panel() { return *UIPanelManager::Instance()->GetPanel<BuildingModePanel>(); }
  static BuildingSelectView& List() { return *Panel().buildingSelectView; }
  static BuildingCellContainer& Buildings() { return *List().buildingCellContainer; }
  static OptionCellContainer& Workers() { return *Panel().buildingConstructView->workerCellContainer; }
  // Ids come out in cell order, so comparing the result with a list checks the order as well as
  // the membership.
  static tide::List<std::string> Listed() {
    tide::List<std::string> ids;
    for (int i = 0; i < Buildings().GetNumberOfCell(); ++i) ids.Add(Buildings().GetBuildingConfig(i)->id);
    return ids;
  }
  // The position in Listed() is also the cell index, because one id is added per cell from 0 up. A
  // building that is not listed gives an empty handle, which callers must assert on before they
  // dereference it.
  static Handle<BuildingCell> CellOf(const std::string& id) {
    const int index = Listed().IndexOf(id);
    return index < 0 ? nullptr : Buildings().GetCell<BuildingCell>(index);
  }
  // Returns the raw string with its colour markup, which is how a test tells a met cost from a
  // short one.
  static std::string CostText(const BuildingCell& cell, int i) {
    return cell.resourceMatContainer->GetCell<IconCell>(i)->valueText->text();
  }
};

TEST_F(BuildingModePanelTest, TheListFiltersByTabLevelAndCost) {
  Manager().EnterBuildMode(Mode::Construction);
  ASSERT_TRUE(Panel().IsActive());
  const GameConfigManager& tables = *GameConfigManager::Instance();

  // One setting of the list's tab and two toggles, with a predicate that says which config rows
  // should then be listed. The predicate works on the config table alone, so the expectation does
  // not lean on the list's own filtering.
  struct Case {
    int tab;
    bool levelMet;
    bool affordable;
    std::function<bool(const BuildingConfig&)> expected;
  };
  // Tab 3 is the broad one: it takes every filter type but Transform. It appears twice, so that
  // the last case shows the affordable toggle cutting that same tab down to a single building.
  const Case cases[] = {
      {0, false, false, [](const BuildingConfig& b) { return b.filter_type == BuildingFilterType::Siphon; }},
      {1, false, false, [](const BuildingConfig& b) { return b.filter_type == BuildingFilterType::Combat; }},
      {2, true, false,
       [](const BuildingConfig& b) { return b.filter_type == BuildingFilterType::Utility && b.level <= 1; }},
      {3, false, false, [](const BuildingConfig& b) { return b.filter_type != BuildingFilterType::Transform; }},
      {3, false, true, [](const BuildingConfig& b) { return b.id == "build_palisade"; }},
  };
  // The four wood count only in the last case, the one that filters by cost.
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 4}});
  for (const Case& each : cases) {
    // Both toggles are written in every case, so no setting leaks in from the case before.
    List().onlyMetLevelToggle->SetIsOn(each.levelMet);
    List().onlyBuildableToggle->SetIsOn(each.affordable);
    List().ChangenIventoryFilter(each.tab);
    tide::List<std::string> expected;
    for (const Ref<BuildingConfig>& row : const_cast<GameConfigManager&>(tables).buildingConfig.GetValues()) {
      if (each.expected(*row)) expected.Add(row->id);
    }
    tide::List<std::string> listed = Listed();
    // Equal counts plus every expected id being present make the two sets the same: an extra row
    // in the list would break the count, a wrong one would push out an expected id.
    EXPECT_EQ(listed.count(), expected.count()) << "tab " << each.tab;
    for (const std::string& id : expected) EXPECT_TRUE(listed.Contains(id)) << id << " on tab " << each.tab;
    // Neighbours are compared with "less or equal", so rows with the same sorting order may come
    // in either sequence. A list of one cell has no pair to compare.
    for (int i = 1; i < listed.count(); ++i) {
      EXPECT_LE(Buildings().GetBuildingConfig(i - 1)->sorting_order, Buildings().GetBuildingConfig(i)->sorting_order);
    }
  }

  // Reopened, the list keeps its tab and its filters.
  Manager().ExitBuildMode();
  Manager().EnterBuildMode(Mode::Construction);
  // This is the result of the last case above, tab 3 with the affordable toggle on, so adding a
  // case after it changes what is expected here.
  EXPECT_EQ(Listed(), (tide::List<std::string>{"build_palisade"}));
}

TEST_F(BuildingModePanelTest, ACellShowsWhatIsMissingItsLockAndItsFootprint) {
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 14}, {"stone", 2}});
  Manager().EnterBuildMode(Mode::Construction);
  // Tab 1 holds the combat buildings, and both cells looked up below must be on it.
  List().ChangenIventoryFilter(1);

  const Handle<BuildingCell> tower = CellOf("build_bolt_tower");
  ASSERT_TRUE(tower);
  EXPECT_EQ(CostText(*tower, 0), "14") << "wood is there";
  EXPECT_EQ(CostText(*tower, 1), "<color=#ff0000ff>6</color>") << "stone is short";
  EXPECT_EQ(tower->timerCostText->text(), "00:14");
  EXPECT_FALSE(tower->levelLockGO->activeSelf());
  const Handle<BuildingCell> wall = CellOf("build_stone_wall");
  ASSERT_TRUE(wall);
  EXPECT_TRUE(wall->levelLockGO->activeSelf()) << "it needs base level 2";

  // The camp's footprint, placed for a transformation: no builders, four columns of three.
  Panel().SetSelectedBuilding(GameConfigManager::Instance()->buildingConfig["base_footprint"]);
  const BuildingCell& chosen = *Panel().buildingConstructView->selectedbuildingCell;
  EXPECT_FALSE(Panel().buildingConstructView->ConstructionContent->activeSelf());
  // The count alone would also fit three columns of four; the layout's constraint of 4 settles the
  // shape.
  EXPECT_EQ(chosen.buildGridContainer->GetNumberOfCell(), 12);
  EXPECT_EQ(chosen.buildGridLayout->constraintCount(), 4);
}

TEST_F(BuildingModePanelTest, BuilderCellsShowTheirSitesTheNextBuilderAndTheIdleOnes) {
  StageDataManager::Instance()->SetBaseLevel(2);
  SpawnEntity("base_station2", {20, 0, -20}, 0);
  SurvivalMainCamp::Instance()->AddItemCollection({{"wood", 20}});
  RunFrames(2);
  Manager().EnterBuildMode(Mode::Construction);
  ASSERT_EQ(Panel().workerQuantity(), 3);

  // Collects the panel's answers in order. The cast relies on this panel raising its responses
  // with BuildingModeEventArgs.
  tide::List<BuildingModePanel::UIControlAction> responses;
  Panel().OnResponded.Add(&Panel(), [&responses](UIPanel&, const UIEventArgs& args) {
    responses.Add(static_cast<const BuildingModeEventArgs&>(args).controlAction);
  });
  // Raises the event that a click on a building cell raises, which gives the manager a marker to
  // place. The marker has to be positioned before the build is confirmed.
  Buildings().OnClickBuilding.SafeInvoke(GameConfigManager::Instance()->buildingConfig["build_palisade"]);
  ASSERT_TRUE(Manager().currentFacilityMarker());
  Manager().currentFacilityMarker()->SetPosition({6.5f, 0, 8.5f}, false);
  Manager().HandleOnConfirmBuild();
  RunFrames(2);
  ASSERT_EQ(Panel().constructions().count(), 1);
  // The progress is set by hand and the cells are then reloaded, so 0.45 must read as "45%" below.
  Panel().constructions()[0]->SetProgress(0.45f);
  Panel().ReloadWorkers();

  // Sites come first, then the next free builder, then the idle ones. With three builders and one
  // site, that is index 0 for the site, 1 for the next and 2 for the idle one.
  const auto text = [](int i) { return Workers().GetCell<OptionCell>(i)->valueText->text(); };
  EXPECT_EQ(text(0), "45%");
  EXPECT_EQ(text(1), "Next");
  EXPECT_EQ(text(2), "Idle");
  EXPECT_TRUE(Workers().GetCell<OptionCell>(1)->isActive);
  EXPECT_FALSE(Workers().GetCell<OptionCell>(2)->isActive);

  // Choosing and placing the palisade may already have raised responses, so the clicks are
  // measured against this count. The two clicks that must do nothing come first; the last one may
  // add exactly one response.
  const int before = responses.count();
  Workers().OnCellButtonClicked(0, 0);
  EXPECT_EQ(responses.count(), before) << "a site is only shown";
  Workers().OnCellButtonClicked(2, 0);
  EXPECT_EQ(responses.count(), before) << "an idle builder does nothing";
  Workers().OnCellButtonClicked(1, 0);
  ASSERT_EQ(responses.count(), before + 1);
  EXPECT_EQ(responses.back(), BuildingModePanel::UIControlAction::FindMarker);
}

}  // namespace
}  // namespace tide
