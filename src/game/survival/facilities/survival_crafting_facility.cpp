/*
 * Supplies the crafting side of a production facility: which recipes it offers, how long an item
 * takes and where it goes. The recipes come from the default list, the base level and the stage's
 * global buff. A finished item is stored in the main camp, announced if the alert display exists,
 * and counted for the stage.
 */
#include "game/survival/facilities/survival_crafting_facility.h"

#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/recipe_table.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/game_utils.h"

namespace tide {

REFLECT(SurvivalCraftingFacility) {}

SurvivalCraftingFacility::RecipeTable SurvivalCraftingFacility::defaultAvailableRecipes() {
  return ToRecipeTable(GameConfigManager::Instance()->defaultAvailableCraftingRecipe.GetValues());
}

SurvivalCraftingFacility::RecipeTable SurvivalCraftingFacility::levelUnlockedRecipes(int level) {
  // Selects from the whole crafting table by the level passed in, so the caller can ask for a
  // level that the stage does not have yet.
  return UnlockedByLevel(GameConfigManager::Instance()->craftingConfig.GetValues(), level);
}

SurvivalCraftingFacility::RecipeTable SurvivalCraftingFacility::globalUnlockedRecipes() {
  return ToRecipeTable(StageDataManager::Instance()->StageGlobalBuff().specialCraftingRecipes);
}

Ref<ProductionConfig> SurvivalCraftingFacility::FindRecipe(const std::string& id) const {
  return GameConfigManager::Instance()->craftingConfig.GetDict().Get(id);
}

float SurvivalCraftingFacility::GetProductionTime(float) {
  // Needs a current recipe. The argument is ignored: a time cost of 20 with a team modifier of 0.5
  // gives 10.
  return currentRecipe()->time_cost *
         GameFormula::GetTeamCraftingTimeModifier(CharacterControlManager::Instance()->survivalCharacters);
}

void SurvivalCraftingFacility::Deliver(const Ref<ProductionConfig>& recipe) {
  const Ref<CraftingConfig> product = recipe.As<CraftingConfig>();
  const auto quantity = static_cast<float>(product->result_quantity);
  GameUtils::AddItemToMainCamp(product->result_id, quantity);
  // Only the message depends on the display; the item has been stored already and is counted
  // either way.
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) {
    const std::string itemName = LocalizationManager::Localize(product->ResultItem()->displayName());
    alerts->ShowMessage(LocalizationManager::Instance()->Format("log_msg_crafting_complete", itemName));
  }
  StageDataManager::Instance()->IncrementItemCraftedCount(product->result_id, quantity);
  // Raised last, so listeners find both the item and the crafted count updated.
  CraftFinished.SafeInvoke(*this, {product});
}

}  // namespace tide
