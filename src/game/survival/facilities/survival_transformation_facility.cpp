/*
 * Queues two kinds of work for the base station, upgrades and packing into the car, and tells them
 * apart by the type of the recipe. While an upgrade waits in the queue, the base entity is put
 * into its Upgrading state; finishing the upgrade returns it to Idle. Since that state belongs to
 * another entity, it is set in three places: on queueing, after a restore and on completion.
 */
#include "game/survival/facilities/survival_transformation_facility.h"

#include "game/core/global_var.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/special_production_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/entity.h"
#include "game/world/records/facility_records.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {
// Does nothing while there is no base station.
void SetBaseState(const std::string& state) {
  if (const Handle<Entity> base = EntityManager::Instance()->BaseStation()) base->SetEntityState(state);
}
}  // namespace

REFLECT(SurvivalTransformationFacility) {}

const Ref<SpecialProductionConfig>& SurvivalTransformationFacility::transformToCarRecipe() {
  // Built on first use and then reused, so the recipe table and a restored queue refer to the same
  // object.
  if (!transformToCarRecipe_) {
    transformToCarRecipe_ = MakeRef<SpecialProductionConfig>();
    transformToCarRecipe_->id = "transformToCar";
  }
  return transformToCarRecipe_;
}

SurvivalTransformationFacility::RecipeTable SurvivalTransformationFacility::defaultAvailableRecipes() {
  return {{transformToCarRecipe()->id, transformToCarRecipe()}};
}

// The modifier has no effect here. A recipe must be in the queue, because the current one is
// dereferenced unchecked.
float SurvivalTransformationFacility::GetProductionTime(float) {
  return GameFormula::GetFaciltiyUpgradeTime(currentRecipe()->time_cost);
}

bool SurvivalTransformationFacility::AddRecipeToQueue(Ref<ProductionConfig> recipe,
                                                      Handle<SurvivalItemStorage> storage) {
  if (!Super::AddRecipeToQueue(recipe, storage)) return false;
  // An upgrade that takes no time has left the queue again.
  if (recipe.Is<FacilityUpgradeConfig>() && productionQueue_.Contains(recipe)) {
    // Set regardless, the state would outlast an instant upgrade, whose ProduceProduct has already
    // put the base back to Idle.
    SetBaseState(EntityFsmStateName::Upgrading);
  }
  return true;
}

void SurvivalTransformationFacility::SetData(const ProductionFacilityData& data) {
  productionQueue_ = data.productionQueue.Select([&](const std::string& id) -> Ref<ProductionConfig> {
    if (const auto upgrade = GameConfigManager::Instance()->facilityUpgradeConfig.GetDict().Get(id)) return upgrade;
    return transformToCarRecipe();
  });
  Super::SetData(data);
}

void SurvivalTransformationFacility::OnEntityCreated() {
  Super::OnEntityCreated();
  // After the entities' own restore, which leaves the base in the start state of its machine.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&SurvivalTransformationFacility::ShowQueuedUpgrade>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 2, true);
}

void SurvivalTransformationFacility::ShowQueuedUpgrade() {
  // An upgrade counts at any position, even behind other recipes.
  const bool upgrading =
      productionQueue_.Any([](const Ref<ProductionConfig>& recipe) { return recipe.Is<FacilityUpgradeConfig>(); });
  if (upgrading) SetBaseState(EntityFsmStateName::Upgrading);
}

void SurvivalTransformationFacility::ProduceProduct(const Ref<ProductionConfig>& recipe) {
  if (!recipe) {
    Log::Error("Produce Product Error");
  } else if (recipe.Is<SpecialProductionConfig>()) {
    const Handle<Entity> base = EntityManager::Instance()->BaseStation();
    if (base) base->GetComponent<SurvivalBaseStation>()->TransformToCar();
  } else if (recipe.Is<FacilityUpgradeConfig>()) {
    // Undoes the Upgrading state before the upgrade is applied and the player is told.
    SetBaseState(EntityFsmStateName::Idle);
    UpgradeTargetFacility();
    if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) alerts->ShowMessage("log_msg_upgrade_complete");
  }
}

}  // namespace tide
