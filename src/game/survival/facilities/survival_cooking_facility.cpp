/*
 * Supplies the cooking side of a production facility: which recipes it offers, how long a dish
 * takes and what a finished dish yields. The recipes come from the default list, the base level
 * and the stage's global buff. A finished dish becomes food in the stage's stock instead of an
 * item.
 */
#include "game/survival/facilities/survival_cooking_facility.h"

#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/cooking_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/recipe_table.h"
#include "game/units/control/character_control_manager.h"

namespace tide {

REFLECT(SurvivalCookingFacility) {}

SurvivalCookingFacility::RecipeTable SurvivalCookingFacility::defaultAvailableRecipes() {
  return ToRecipeTable(GameConfigManager::Instance()->defaultAvailableCookingRecipe.GetValues());
}

SurvivalCookingFacility::RecipeTable SurvivalCookingFacility::levelUnlockedRecipes(int level) {
  return UnlockedByLevel(GameConfigManager::Instance()->cookingConfig.GetValues(), level);
}

SurvivalCookingFacility::RecipeTable SurvivalCookingFacility::globalUnlockedRecipes() {
  // These depend on the stage's buff at the time of the call, not on the base level.
  return ToRecipeTable(StageDataManager::Instance()->StageGlobalBuff().specialCookingRecipes);
}

Ref<ProductionConfig> SurvivalCookingFacility::FindRecipe(const std::string& id) const {
  return GameConfigManager::Instance()->cookingConfig.GetDict().Get(id);
}

float SurvivalCookingFacility::GetProductionTime(float) {
  // Needs a current recipe. The argument is ignored: a time cost of 10 with a team modifier of 0.8
  // gives 8.
  return currentRecipe()->time_cost *
         GameFormula::GetTeamCookingTimeModifier(CharacterControlManager::Instance()->survivalCharacters);
}

void SurvivalCookingFacility::Deliver(const Ref<ProductionConfig>& recipe) {
  const Ref<CookingConfig> product = recipe.As<CookingConfig>();
  const float food = GameFormula::GetCharCookingFoodQuantity(product->foodValue);
  StageDataManager& stage = *StageDataManager::Instance();
  // The same adjusted amount goes to the stock and to the production total. Both are written
  // before CookFinished, so its listeners read the new values.
  stage.SetFood(stage.Food() + food);
  stage.SetFoodProduced(stage.FoodProduced() + food);
  CookFinished.SafeInvoke(*this, {product});

  const Handle<SurvivalActorBehaviour> cook = workerList().ElementAtSafe(0);
  // The cook speaks only when no dish is left in the queue, and only if there is a first worker.
  if (productionQueue_.empty() && cook) cook->CreateActorMessage("char_msg_cook_completed");
}

}  // namespace tide
