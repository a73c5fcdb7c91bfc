/*
 * Turns the steps of an actor's work into timer actions, mostly by handing them to the behaviour
 * that does that work. Steps that only move items do so before they return and give back an
 * instant action. In the steps that test a condition here, null means that it was not met and
 * nothing was moved.
 */
#include "game/data/game_formula.h"
#include "game/data/survival/production_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_collecting_behaviour.h"
#include "game/survival/actors/survival_deploy_behaviour.h"
#include "game/survival/actors/survival_production_behaviour.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/world/units/unit.h"

namespace tide {

Ref<TimerIntervalAction> SurvivalActorBehaviour::CollectResourceRoutine(Handle<SurvivalResource> collectable) {
  // The modifier is worked out from the stats once per call. A later change of stats reaches the
  // running timer through UpdateActionTime of the collecting behaviour, not through here.
  return collect->CollectResourceRoutine(collectable, GameFormula::GetCollectingTimeModifier(*unit()->statModifiers));
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::BringBackResourceRoutine() {
  // If the target yields no storage, ExchangeResourceRoutine returns null and the actor keeps its
  // items.
  const Handle<SurvivalItemStorage> storage = SurvivalItemStorage::Of(unit()->behaviourTarget->entityValue());
  return ExchangeResourceRoutine(storage, inventory->GetAutoPutInCampItems(), {});
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::ExchangeResourceRoutine(Handle<SurvivalItemStorage> target,
                                                                         Items itemTransferAway,
                                                                         Items itemTransferInto) {
  if (!target) return nullptr;
  // Giving comes before taking, so what the actor hands over no longer fills its inventory when
  // the new items arrive.
  for (const Ref<SurvivalItemData>& item : itemTransferAway) target->TransferItemFromStorage(*inventory, item);

  Ref<SurvivalItemData> lastEquipable;
  for (const Ref<SurvivalItemData>& item : itemTransferInto) {
    // An item may have been used up while the actor was on the way.
    if (!item) continue;
    inventory->TransferItemFromStorage(*target, item);
    // The last equipable item wins: after taking an axe and then a sword, only the sword is tried.
    if (IsATypeOf(item->itemConfig()->itemType, SurvivalItemType::Equipable)) lastEquipable = item;
  }
  // Without a weapon among the items this passes null, which EquipWeapon ignores, so the weapon in
  // hand stays. Equipping is not forced, so an item that did not reach the inventory is refused.
  if (autoEquipWeapon()) EquipWeapon(lastEquipable.As<SurvivalWeaponData>(), true, false);
  return TimerIntervalAction::instantAction();
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::CraftRoutine(Handle<SurvivalProductionFacility> facility) {
  return craft->ProductionRoutine(facility, 1);
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::CookRoutine(Handle<SurvivalProductionFacility> facility) {
  return cook->ProductionRoutine(facility, 1);
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::SpecialAction(Handle<SurvivalProductionFacility> facility) {
  return special->ProductionRoutine(facility, 1);
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::TakeResourceForCraftingRoutine(
    Handle<SurvivalProductionFacility> facility) {
  const Ref<ProductionConfig> recipe = facility->currentRecipe();
  // Checked before anything is consumed, so a recipe that is short of one ingredient takes none of
  // the others.
  if (!recipe || !SurvivalProductionBehaviour::CheckIngredientEnough(*recipe)) return nullptr;
  SurvivalProductionBehaviour::ConsumeIngredients(*recipe);
  inventory->AddItemCollection(GameFormula::GetRecipeIngredients(*recipe));
  return TimerIntervalAction::instantAction();
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::DeployRoutine(const Ref<SurvivalItemConfig>& itemConfig) {
  return deploy->DeployRoutine(itemConfig);
}

Ref<TimerIntervalAction> SurvivalActorBehaviour::ConstructRoutine(Handle<Construction> construction) {
  return construct->ConstructRoutine(construction);
}

// Only brings the tool into the inventory; EquipCorrectTool puts it in hand when collecting
// starts. The returned action is the same with or without a camp, so it does not tell whether a
// tool was fetched.
Ref<TimerIntervalAction> SurvivalActorBehaviour::GetToolFromMainCampRoutine(Handle<SurvivalResource> resource) {
  if (const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance()) {
    bool found = false;
    inventory->TransferItemFromStorage(*camp, camp->FindSuitableTool(resource->requireEquipmentIds(), found));
  }
  return TimerIntervalAction::instantAction();
}

}  // namespace tide
