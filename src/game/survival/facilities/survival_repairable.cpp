/*
 * Supplies a single repair recipe, looked up by `repairConfigId`, and swaps the entity for the
 * recipe's result when the work is done. The base class provides the queue, the timer and the
 * workers. A saved queue is turned back from ids into recipes before the base class restores its
 * own part.
 */
#include "game/survival/facilities/survival_repairable.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/repairable_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/recipe_table.h"
#include "game/world/entity/entity.h"
#include "game/world/records/facility_records.h"

namespace tide {

REFLECT(SurvivalRepairable) { FIELD(repairConfigId).RefersTo("RepairableConfig"); }

SurvivalRepairable::RecipeTable SurvivalRepairable::defaultAvailableRecipes() {
  return ToRecipeTable<RepairableConfig>({GameConfigManager::Instance()->repairableConfig[repairConfigId]});
}

void SurvivalRepairable::SetData(const ProductionFacilityData& data) {
  productionQueue_.clear();
  // An id without a row is skipped, so the restored queue can be shorter than the saved one.
  for (const std::string& id : data.productionQueue) {
    if (const Ref<RepairableConfig> recipe = GameConfigManager::Instance()->repairableConfig[id]) {
      productionQueue_.Add(recipe);
    }
  }
  Super::SetData(data);
}

void SurvivalRepairable::ProduceProduct(const Ref<ProductionConfig>& recipe) {
  // The morph clears both the workers and the queue.
  const Handle<SurvivalActorBehaviour> worker = workerList().ElementAtSafe(0);
  const bool wasLast = productionQueue_.empty();
  entity()->Morph(recipe.As<RepairableConfig>()->result_id, false);
  EntityRepaired.SafeInvoke(*this, EntityEventArgs(entity()));
  EntityRepaired.Clear();
  if (wasLast && worker) worker->CreateActorMessage("char_msg_repair_completed");
}

}  // namespace tide
