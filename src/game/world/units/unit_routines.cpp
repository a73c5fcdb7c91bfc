/*
 * Turns a unit's command or target into a running piece of work. The routine methods work out what
 * to act on, ask the active weapon or the survival actor for an interval action, and hand it to
 * RecordRoutine, which stores it beside the routine type and tells listeners. Work without a
 * duration to show goes through RecordUntimedRoutine instead. A guard that returns null comes
 * before any recording, so the earlier routine and interval stay in place. The survival routines
 * use survivalActor untested, so they suit only units that have one.
 */
#include "game/combat/attacker_component.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/construction.h"
#include "game/survival/facilities/resource_collector.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/facilities/survival_cooking_facility.h"
#include "game/survival/facilities/survival_crafting_facility.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// An absent list becomes an empty one, so the exchange routine can pass both directions on without
// testing either.
List<Ref<SurvivalItemData>> Resolve(const std::optional<List<SavableSurvivalItem>>& references) {
  return references ? SavableListHelper::ToItemList(*references) : List<Ref<SurvivalItemData>>();
}

// Loops over a copy because RemoveWorker changes the list being walked. The command is finished
// first, while the worker is still listed; a handle that no longer points to anybody has no
// command to finish but is still taken off.
void DismissWorkers(SurvivalProductionFacility& facility) {
  for (const Handle<SurvivalActorBehaviour>& worker : facility.workerList().Copy()) {
    if (worker) worker->unit()->commandReceiver->FinishCommand();
    facility.RemoveWorker(worker);
  }
}

}  // namespace

// The event carries currentRoutine_ as it stands at this moment, so a caller that wants listeners
// to see a new type has to store it beforehand. Clearing the interval with null raises no event.
void Unit::SetCurrentInterval(Ref<IIntervalAction> interval) {
  currentInterval_ = interval;
  if (interval) UnitRoutineIntervalChanged.SafeInvoke(*this, {interval, currentRoutine_});
}

// Two events can come from one call: the interval event from SetCurrentInterval, skipped for a
// null interval, and then UnitRoutineChanged, which is raised even when the interval is null. The
// type is stored between the two, so the second event already sees it in currentRoutine_.
Ref<IIntervalAction> Unit::RecordRoutine(RoutineType type, Ref<IIntervalAction> interval, Handle<Entity> target) {
  SetCurrentInterval(interval);
  currentRoutine_ = type;
  UnitRoutineChanged.Invoke(*this, {interval, type, target});
  return interval;
}

// Writes the interval directly rather than through SetCurrentInterval, so no interval event is
// raised, and UnitRoutineChanged is given a null interval even when one is stored. Listeners
// therefore get nothing to measure progress against, while the caller still receives the real
// action.
Ref<IIntervalAction> Unit::RecordUntimedRoutine(RoutineType type, Ref<IIntervalAction> interval) {
  currentInterval_ = interval;
  currentRoutine_ = type;
  UnitRoutineChanged.Invoke(*this, {nullptr, type});
  return interval;
}

// Idling still needs an interval to hand back, so it gets a timer built on the largest float and
// started here. Recording it as untimed keeps that huge duration away from listeners.
Ref<IIntervalAction> Unit::IdleRoutine() {
  const auto endless = MakeRef<TimerIntervalAction>(Action<>(), std::numeric_limits<float>::max(), 0, -1);
  endless->Start();
  return RecordUntimedRoutine(RoutineType::Idle, endless);
}

Ref<IIntervalAction> Unit::MoveRoutine() { return RecordUntimedRoutine(RoutineType::Move); }

Ref<IIntervalAction> Unit::FollowRoutine() { return RecordUntimedRoutine(RoutineType::Follow); }

// The type is stored ahead of RecordRoutine so that the interval event already reports AttackIdle.
// Without a weapon the routine is still recorded, with a null interval.
Ref<IIntervalAction> Unit::AttackIdleRoutine() {
  currentRoutine_ = RoutineType::AttackIdle;
  return RecordRoutine(RoutineType::AttackIdle, activeWeapon_ ? activeWeapon_->AttackIdleRoutine() : nullptr);
}

// Picks the attack by target: a living entity, a position, or neither. An entity must pass
// CanTargetEntity first, and a refusal leaves the recorded routine untouched. A position needs no
// such test.
Ref<IIntervalAction> Unit::AttackRoutine() {
  if (!activeWeapon_) return nullptr;
  // A target that has died holds no entity any more: the weapon goes on with the target it has.
  if (currentTarget->isEntity() && currentTargetEntity()) {
    if (!CanTargetEntity(currentTargetEntity())) return nullptr;
    return RecordRoutine(RoutineType::Attack, activeWeapon_->AttackRoutine(currentTargetEntity()));
  }
  return RecordRoutine(RoutineType::Attack, currentTarget->isPosition()
                                                ? activeWeapon_->AttackRoutine(currentTargetPosition())
                                                : activeWeapon_->AttackRoutine());
}

// A target that is gone or is no resource turns the routine into Idle instead of returning early,
// so the unit is not left recorded as still doing its previous work. The resource is also passed
// as the event's target.
Ref<IIntervalAction> Unit::CollectResourceRoutine() {
  const Handle<SurvivalResource> resource = currentTargetEntity().As<SurvivalResource>();
  if (!resource) return RecordUntimedRoutine(RoutineType::Idle);
  return RecordRoutine(RoutineType::CollectResource, survivalActor->CollectResourceRoutine(resource), resource);
}

Ref<IIntervalAction> Unit::BringBackResourceRoutine() {
  return RecordRoutine(RoutineType::BringBackResource, survivalActor->BringBackResourceRoutine());
}

// Works only while the current command is an exchange; with another command it returns null. Both
// item lists are resolved from their saved form at this point, one for each direction.
Ref<IIntervalAction> Unit::ExchangeResourceRoutine() {
  const Ref<ExchangeResourceCommandArgs> command = currentCommand().As<ExchangeResourceCommandArgs>();
  if (!command) return nullptr;
  return RecordRoutine(RoutineType::ExchangeResource,
                       survivalActor->ExchangeResourceRoutine(SurvivalItemStorage::Of(command->target.Value()),
                                                              Resolve(command->itemTransferToMainCamp),
                                                              Resolve(command->itemTransferToPlayerInventory)));
}

// The first matching component decides, so the order of the tests is a ranking: an entity with
// both a crafting facility and a campfire is treated as a workshop. A target with none of these
// components gives null.
Ref<IIntervalAction> Unit::InteractWithFacility() {
  const Handle<Entity> target = commandTargetEntity();
  if (!target) return nullptr;
  if (const auto workshop = target->GetComponent<SurvivalCraftingFacility>()) return CraftRoutine(workshop);
  if (const auto kitchen = target->GetComponent<SurvivalCookingFacility>()) return CookingRoutine(kitchen);
  if (const auto campfire = target->GetComponent<SurvivalCampfire>()) return CampfireRoutine(campfire);
  if (const auto garage = target->GetComponent<SurvivalTransformationFacility>()) return MainCampCarRoutine(garage);
  if (const auto wreck = target->GetComponent<SurvivalRepairable>()) return RepairRoutine(wreck);
  // Takes the collector's items and gives nothing: the empty list stands where
  // ExchangeResourceRoutine passes the items for the main camp, and the collector's data where it
  // passes those for the player's inventory.
  if (const auto collector = target->GetComponent<ResourceCollector>()) {
    return survivalActor->ExchangeResourceRoutine(collector, {}, collector->GetItemData());
  }
  return nullptr;
}

Ref<IIntervalAction> Unit::CraftRoutine(Handle<SurvivalProductionFacility> facility) {
  return RecordRoutine(RoutineType::Craft, survivalActor->CraftRoutine(facility));
}

Ref<IIntervalAction> Unit::CookingRoutine(Handle<SurvivalProductionFacility> facility) {
  return RecordRoutine(RoutineType::Cook, survivalActor->CookRoutine(facility));
}

Ref<IIntervalAction> Unit::MainCampCarRoutine(Handle<SurvivalProductionFacility> facility) {
  return RecordRoutine(RoutineType::Special, survivalActor->SpecialAction(facility));
}

Ref<IIntervalAction> Unit::RepairRoutine(Handle<SurvivalRepairable> repairable) {
  return RecordRoutine(RoutineType::Repair, survivalActor->RepairRoutine(repairable));
}

// A wrong command type and an item id without a config end the same way, with the logged error and
// a null result, because the config is looked up only when the command matches.
Ref<IIntervalAction> Unit::DeployRoutine() {
  const Ref<DeployCommandArgs> command = currentCommand().As<DeployCommandArgs>();
  const Ref<SurvivalItemConfig> item =
      command ? GameConfigManager::Instance()->itemConfig.GetDict().Get(command->deployableItemId) : nullptr;
  if (!item) {
    Log::Error("Deploy id not found");
    return nullptr;
  }
  return RecordRoutine(RoutineType::Special, survivalActor->DeployRoutine(item));
}

// Handles both steps of building. A start command creates the site at the unit's own position,
// then issues a Construct command aimed at it, and this same call goes on to build there. When the
// current command is already a Construct, its target is used and no second site is created.
Ref<IIntervalAction> Unit::ConstructRoutine() {
  Handle<Entity> site;
  if (const auto start = currentCommand().As<StartConstructCommandArgs>()) {
    // The site is the root entity of what the factory made, so the issued command and the
    // component lookup below refer to the same object.
    site = RTSExtensions::GetRootEntity(
        EntityFactory::Default()->CreateConstruction(start->constructId, object()->position()));
    const Ref<ConstructCommandArgs> build = MakeRef<ConstructCommandArgs>();
    build->commandType = UnitCommandType::Construct;
    build->target = site;
    commandReceiver->IssueCommand(build, true, false);
  } else if (const auto build = currentCommand().As<ConstructCommandArgs>()) {
    site = build->target.Value();
  }
  const Handle<Construction> construction = site ? site->GetComponent<Construction>() : nullptr;
  if (!construction) return nullptr;
  return RecordRoutine(RoutineType::Construct, survivalActor->ConstructRoutine(construction));
}

Ref<IIntervalAction> Unit::TakeResourceForCraftingRoutine(Handle<SceneObject> facilityObj) {
  const auto facility = RTSExtensions::GetValidComponent<SurvivalCraftingFacility>(facilityObj);
  if (!facility) return nullptr;
  return RecordRoutine(RoutineType::TakeResourceForCraft, survivalActor->TakeResourceForCraftingRoutine(facility));
}

// Recorded as BringBackResource, the type BringBackResourceRoutine uses too, so listeners cannot
// tell the two trips apart by type.
Ref<IIntervalAction> Unit::GetToolFromMainCampRoutine(Handle<Entity> resourceObj) {
  const Handle<SurvivalResource> resource = resourceObj.As<SurvivalResource>();
  if (!resource) return nullptr;
  return RecordRoutine(RoutineType::BringBackResource, survivalActor->GetToolFromMainCampRoutine(resource));
}

// More than a query: when a facility needs a worker and this actor is not on its list, saying yes
// first sends the present workers away and ends their commands. Call it only when the unit is
// really about to start. A facility that is unavailable or has an empty queue is refused before
// anyone is dismissed.
bool Unit::CanInteractWithFacility(Handle<Entity> target) {
  if (!target) return false;
  if (const auto facility = target->GetComponent<SurvivalProductionFacility>()) {
    if (!facility->available || facility->productionQueue().empty()) return false;
    if (facility->requireWorker() && !facility->workerList().Contains(survivalActor)) DismissWorkers(*facility);
    return true;
  }
  if (target->IsMainCamp()) return true;
  // A collector is worth visiting only if it holds something and the inventory has room for at
  // least one unit of its resource.
  const auto collector = target->GetComponent<ResourceCollector>();
  return collector && !collector->isEmpty() && survivalActor &&
         !survivalActor->inventory->IsInventoryFull(collector->targetResourceId, 1);
}

}  // namespace tide
