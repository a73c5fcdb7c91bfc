/*
 * Carries the state of facilities, campfires, resources and corpses between records and live
 * components. A resource is first filled from its row, and a record then overrides what has
 * changed since. The player corpse writes its contents back into the record it was given, while
 * the enemy corpse only extracts.
 */
#include "game/world/records/facility_synchronizers.h"

#include "game/data/entities/entity_config.h"
#include "game/data/survival/production_config.h"
#include "game/survival/items/survival_item_storage.h"

namespace tide {

REFLECT(ProductionFacilityDataSynchronizer) {}
REFLECT(SurvivalCampfireDataSynchronizer) {}
REFLECT(SurvivalResourceDataSynchronizer) {}
REFLECT(PlayerCorpseDataSynchronizer) {}
REFLECT(CorpseDataSynchronizer) {}

void ProductionFacilityDataSynchronizer::ApplyData(const Ref<ProductionFacilityData>& record) {
  component()->SetData(*record);
}

Ref<IComponentData> ProductionFacilityDataSynchronizer::ExtractData() {
  data()->progress = component()->progress();
  // The record keeps ids instead of recipes, in queue order, so a recipe queued twice appears
  // twice.
  data()->productionQueue =
      component()->productionQueue().Select([](const Ref<ProductionConfig>& recipe) { return recipe->id; });
  return data();
}

void SurvivalCampfireDataSynchronizer::ApplyData(const Ref<CampfireData>& record) {
  component()->temperature = record->temperature;
}

Ref<IComponentData> SurvivalCampfireDataSynchronizer::ExtractData() {
  data()->temperature = component()->temperature;
  return data();
}

void SurvivalResourceDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  SurvivalResource& resource = *component();
  resource.itemId_ = config.resId;
  // Starts with a full stock. With a row maximum of 5 and a record of 2 applied afterwards, the
  // resource holds 2 of 5.
  resource.quantity_ = resource.maxQuantity = config.resMaxQuantity;
  resource.DropReplenishTimer();
}

void SurvivalResourceDataSynchronizer::ApplyData(const Ref<SurivalResourceData>& record) {
  component()->quantity_ = record->quantity;
  component()->replenishTimer = record->replenishTimer;
}

Ref<IComponentData> SurvivalResourceDataSynchronizer::ExtractData() {
  data()->quantity = component()->quantity();
  data()->replenishTimer = component()->replenishTimer;
  return data();
}

void PlayerCorpseDataSynchronizer::ApplyData(const Ref<PlayerCorpseData>& record) {
  component()->SetModel(record->unitPath);
  component()->SetActorData(record->actorData);
}

Ref<IComponentData> PlayerCorpseDataSynchronizer::ExtractData() {
  // Only the stored items are renewed, and the rest of the hero's data goes out as it is. Without
  // actor data or an inventory the record is returned unchanged.
  if (const Ref<SurvivalActorData>& actor = data()->actorData; actor && actor->inventory) {
    actor->inventory->storageData = SavableListHelper::ToSavableList(component()->itemStorage()->GetItemData());
  }
  return data();
}

// An applied record is kept as the data but changes nothing on the corpse, so this overwrites its
// timer with the live one.
Ref<IComponentData> CorpseDataSynchronizer::ExtractData() {
  data()->decayTimer = component()->decayTimer;
  return data();
}

}  // namespace tide
