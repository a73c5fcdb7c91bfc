/*
 * Follows a repair from the ruined tower's Repair button through the popup to the finished tower.
 * With the wreck selected the button opens the popup; with a hero selected it sends the hero there
 * instead. Producing puts the recipe in the wreck's queue and takes the materials from the camp at
 * once, while progress waits for the hero. Each test stocks the camp first, since a repair that
 * can't be paid for does not enter the queue.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/repairable_config.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/production/production_facility_popup.h"
#include "game/ui/stage/production/repairing_lists.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/selection_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

Handle<SurvivalMainCamp> Camp() { return SurvivalMainCamp::Instance(); }

/// A ruined tower beside the camp, and the whole stage interface.
class RepairScreenTest : public StageTest, public ScreenDriver {
 protected:
  RepairScreenTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    SetTutorialPassed(true);
    Settle();
    wreck = SpawnEntity("ruined_tower", {-8, 0, 0}, 0);
    Settle();
  }

  // Dereferenced without a check, so call it only while the wreck stands; a finished repair leaves
  // no ruined_tower behind.
  SurvivalRepairable& Repairable() const { return *wreck->GetComponent<SurvivalRepairable>(); }
  static Handle<ProductionFacilityPopup> Screen() {
    return PopupManager::Instance()->FindActivePopup<ProductionFacilityPopup>();
  }
  /// Exactly what the repair costs.
  static void Stock() {
    for (const auto& [item, amount] : GameConfigManager::Instance()->repairableConfig["repair_tower"]->ingredients) {
      // AddItem takes a difference, which may be negative. With 10 needed, a camp holding 4 gains
      // 6 and one holding 25 loses 15, so both end at 10. Having nothing to spare is what lets a
      // single missing iron block the repair.
      Camp()->AddItem(item, amount - Camp()->GetItemQuantity(item));
    }
  }
  void OpenByDisplay() {
    SelectionManager::Instance()->SelectEntity(wreck, true, true);
    Settle();
    TapOn("ruined_tower/Actions/Repair");
  }

  Handle<Entity> wreck;
};

TEST_F(RepairScreenTest, TheWrecksDisplayOpensItsRepairWhichTheCampPaysForAndTheRingSendsAHeroToMendIt) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {3, 0, 0}, 0);
  Stock();
  OpenByDisplay();
  const Handle<ProductionFacilityPopup> screen = Screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->object()->name(), "RepairPopup");
  EXPECT_EQ(screen->Facility(), &Repairable());
  EXPECT_TRUE(Shows("Mend the tower"));
  EXPECT_TRUE(Shows("10/10")) << "the stone, before anything is tapped: a wreck has one repair";

  TapOn("Detail/Produce");
  ASSERT_EQ(Repairable().productionQueue().count(), 1);
  EXPECT_EQ(Camp()->GetItemQuantity("stone"), 0);
  EXPECT_EQ(Camp()->GetItemQuantity("iron"), 0);
  EXPECT_TRUE(Shows("<color=#ff0000ff>0</color>/10")) << "the materials follow the camp";
  EXPECT_EQ(screen->productionQueueCellContainer->GetRecipe(0)->id, "repair_tower");

  TapOn("CloseButton");
  EXPECT_FALSE(Screen());
  EXPECT_FALSE(wreck->Selected());
  EXPECT_EQ(Repairable().progress(), 0) << "a repair waits for its hero";

  // With the hero chosen, the ring that stays over the wreck sends it there.
  SelectionManager::Instance()->SelectEntity(hero, true, true);
  TapOn("ruined_tower/Actions/Repair");
  const Ref<UnitCommandArgs> command = hero->commandReceiver->currentCommand;
  ASSERT_TRUE(command);
  EXPECT_EQ(command->commandType, UnitCommandType::InteractWithFacility);
  EXPECT_EQ(hero->commandReceiver->currentCommandTargetEntity.entity(), wreck);
  // Copied before the wait, because the wreck is gone once the work ends. The cannon tower that
  // replaces it must carry the same id.
  const std::string id = wreck->id();
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("cannon_tower").empty(); }, 40));
  EXPECT_EQ(EntitiesOfRow("cannon_tower")[0]->id(), id);
  EXPECT_TRUE(EntitiesOfRow("ruined_tower").empty());
}

TEST_F(RepairScreenTest, TheRepairIsGreyedWhileTheCampLacksItsMaterialsAndTheMaterialsAreJoined) {
  Stock();
  OpenByDisplay();
  const Handle<ProductionFacilityPopup> screen = Screen();
  ASSERT_TRUE(screen);
  // Reads the colour afresh on each call, so the same lambda serves before and after the iron is
  // taken away.
  const auto tint = [&] { return screen->productionCellContainer->GetCell<RepairingCell>(0)->image->color(); };
  EXPECT_EQ(tint(), Color::white);
  Camp()->AddItem("iron", -1);
  Settle();
  EXPECT_EQ(tint(), Color(0.5f, 0.5f, 0.5f, 1));
  TapOn("Recipes/Recipe_0");
  // The greyed recipe can still be tapped and so can Produce; the refusal shows in the queue,
  // which stays empty.
  TapOn("Detail/Produce");
  EXPECT_TRUE(Repairable().productionQueue().empty()) << "an unpaid repair is refused";

  // Connectors stand between materials, never after the last.
  RepairingMatCellContainer& materials = *screen->productionMatCellContainer.As<RepairingMatCellContainer>();
  // The search asks only for three ingredients, since the number of cells is what matters here:
  // three materials need two connectors, and the third cell's must be off.
  const Ref<CraftingConfig> three = GameConfigManager::Instance()->craftingConfig.GetDict().Values().Find(
      [](const Ref<CraftingConfig>& recipe) { return recipe->ingredients.count() == 3; });
  ASSERT_TRUE(three);
  materials.SetRecipe(Camp(), three);
  List<bool> joined;
  for (int index = 0; index < 3; ++index) {
    joined.Add(materials.GetCell<RepairingMatCell>(index)->connectImage->object()->activeSelf());
  }
  EXPECT_EQ(joined, (List<bool>{true, true, false}));
}

TEST_F(RepairScreenTest, TheRepairUnderWayReadsItsProgressAsAPercentage) {
  Stock();
  // Queued directly, without the popup, so that the screen opens on a repair already under way.
  ASSERT_TRUE(Repairable().AddRecipeToQueue(Repairable().availableRecipe()[0], Camp()));
  Repairable().SetProgress(0.4257f);
  OpenByDisplay();
  const Handle<ProductionFacilityPopup> screen = Screen();
  ASSERT_TRUE(screen);
  const Handle<RepairingQueueCell> running = screen->productionQueueCellContainer->GetCell<RepairingQueueCell>(0);
  EXPECT_EQ(running->itemName->text(), "Mend the tower");
  // 0.4257 is 42.57 percent, rounded to one decimal as 42.6%; cutting it off would give 42.5%.
  EXPECT_EQ(running->progress->text(), "42.6%");
  // The second place in the queue holds no recipe, so its progress text is hidden and does not
  // read as zero.
  EXPECT_FALSE(screen->productionQueueCellContainer->GetCell<RepairingQueueCell>(1)->progress->object()->activeSelf());

  // The percentage follows the work while the screen stays open.
  Repairable().SetProgress(0.5f);
  EXPECT_EQ(running->progress->text(), "50.0%");
}

}  // namespace
}  // namespace tide
