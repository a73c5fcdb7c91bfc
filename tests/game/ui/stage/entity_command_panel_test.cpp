/*
 * Checks when the command grid is rebuilt and what the build button's counter says. The fixture
 * settles the stage and then fetches the live panel. Selection and state changes are made through
 * the managers and entities, and a rebuild is detected by clearing the cells' icons and looking
 * for their return, so each check also prepares the next one.
 */
#include "game/ui/stage/entity_command_panel.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/commands/entity_command_cell.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/units/control/selection_manager.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class EntityCommandPanelTest : public StageTest, public ScreenDriver {
 protected:
  EntityCommandPanelTest() : StageTest("screen_story"), ScreenDriver(static_cast<TestRun&>(*this)) {
    Settle();
    panel = UIPanelManager::Instance()->GetPanel<EntityCommandPanel>();
  }

  /// Whether the grid was built again since the last call: a rebuild gives the cells back their icons.
  bool Rebuilt() {
    // Reading also clears, so two calls in a row give true and then false if nothing happens
    // between them. The loop visits every cell without stopping at the first icon, or a leftover
    // one would be reported by the next call.
    bool rebuilt = false;
    for (int i = 0; i < panel->cellContainer->cells().count(); ++i) {
      const Handle<EntityCommandCell> cell = panel->cellContainer->GetCell<EntityCommandCell>(i);
      rebuilt |= cell->icon->sprite() != nullptr;
      cell->icon->SetSprite(nullptr);
    }
    return rebuilt;
  }
  static SelectionManager& Selection() { return *SelectionManager::Instance(); }

  Handle<EntityCommandPanel> panel;
};

TEST_F(EntityCommandPanelTest, TheGridIsRebuiltOnlyWhenItsEntitiesCommandsMayHaveChanged) {
  const Handle<Entity> camp = EntityManager::Instance()->MainCamp();
  ASSERT_TRUE(camp);
  EXPECT_EQ(panel->cellContainer->entities(), List<Handle<Entity>>{camp});
  EXPECT_TRUE(Rebuilt());
  const Handle<Unit> wolf = SpawnEntity<Unit>("wolf", {8, 0, -8}, 1);
  Settle();
  // Selecting and deselecting are judged together: the icons cleared by the previous check must
  // still be absent after both.
  Selection().SelectEntity(wolf, true, true);
  Selection().DeselectEntity(wolf);
  EXPECT_FALSE(Rebuilt()) << "an enemy's selection";

  // The camp's own subscription lasts through its selection and deselection.
  Selection().SelectEntity(camp, true, true);
  Selection().DeselectEntity(camp);
  EXPECT_TRUE(Rebuilt());
  camp->SetEntityState(EntityFsmStateName::Idle);
  EXPECT_FALSE(Rebuilt()) << "the same eligibility";
  camp->SetEntityState(EntityFsmStateName::Transforming);
  EXPECT_TRUE(Rebuilt());

  List<Handle<Entity>> heroes;
  for (const char* id : {"forager", "woodcutter", "fisher", "cook", "miner"}) {
    // The count is read before the new hero is added, so the five stand at x = -4, -2, 0, 2 and 4.
    heroes.Add(SpawnEntity(id, {static_cast<float>(heroes.count() * 2 - 4), 0, -3}, 0));
  }
  Settle();
  // The result is dropped on purpose. The call clears icons left by earlier rebuilds, so the first
  // selection below starts from an empty grid.
  Rebuilt();
  // Heard after the panel: only the last selection of the batch rebuilds.
  List<bool> rebuiltAt;
  // Rebuilt clears the icons again on each event, so every entry in the list speaks for one
  // selection alone.
  Selection().EntitySelected.Add(this, [&] { rebuiltAt.Add(Rebuilt()); });
  Selection().SelectAllEntities(heroes, true);
  EXPECT_EQ(rebuiltAt, (List<bool>{false, false, false, false, true}));
}

TEST_F(EntityCommandPanelTest, TheBuildButtonCountsSitesAgainstTheBasesWorkers) {
  const std::string text = panel->buildModeWorkerCountText->text();
  EXPECT_EQ(text, fmt::format("{}/2", BuildingModeManager::Instance()->constructionCount()));
  // At level 99 nothing follows the slash. The text is read with no frame in between, so the label
  // has to follow the level change at once.
  StageDataManager::Instance()->SetBaseLevel(99);
  EXPECT_EQ(panel->buildModeWorkerCountText->text(),
            fmt::format("{}/", BuildingModeManager::Instance()->constructionCount()));
}

}  // namespace
}  // namespace tide
