// The tasks with which a unit gathers a resource and carries it to a store.

#include "game/core/extensions.h"
#include "game/core/global_var.h"
#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/resource_collector.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/fsm_action_type.h"
#include "game/units/tasks/inventory_tasks.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

/// In seconds.
constexpr float kSearchInterval = 1;
constexpr float kAlertInterval = 1;

// None if the object's root entity is not a SurvivalResource, so callers check the result before
// use.
Handle<SurvivalResource> ResourceOf(const SharedObject& variable) {
  return RTSExtensions::GetRootEntity(variable.value()).As<SurvivalResource>();
}

// A resource occupied by the unit itself counts as free; otherwise it would turn away from the one
// it is working on.
bool IsFreeFor(const SurvivalResource& resource, const Unit& unit) {
  return !resource.occupant || resource.occupant == unit.object();
}

// The answer is the out parameter; the tool that the call returns is not needed here.
bool HoldsToolFor(const SurvivalItemStorage& storage, const SurvivalResource& resource) {
  bool found = false;
  storage.FindSuitableTool(resource.requireEquipmentIds(), found);
  return found;
}

/// Whether the resource yields something to wear or hold that the actor cannot use.
bool YieldsUnusable(const SurvivalResource& resource, const SurvivalActorBehaviour& actor) {
  // An item id without a configuration counts as usable, so it does not block the gathering.
  const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig.GetDict().Get(resource.itemId());
  return item && IsATypeOf(item->itemType, SurvivalItemType::Equipable) && !actor.CanEquipWeapon(*item);
}

// The id must exist in the item configuration, since the entry is dereferenced without a check.
std::string NameOfItem(const std::string& itemId) {
  return LocalizationManager::Localize(GameConfigManager::Instance()->itemConfig[itemId]->displayName());
}

/// Puts a line about the actor, whose name fills `formatKey`, on the alert list.
void AlertAbout(const SurvivalActorBehaviour& actor, const std::string& formatKey, const std::string& alertId) {
  const Handle<AlertInfoUI> alerts = AlertInfoUI::instance();
  // Without an alert list or a profile there is nowhere to write or no name to fill in, so the
  // line is dropped.
  if (!alerts || !actor.actorProfile()) return;
  const auto character = GameConfigManager::Instance()->characterConfig[actor.actorProfile()->characterId];
  const std::string name = LocalizationManager::Localize(character->displayName());
  alerts->ShowMessage(LocalizationManager::Instance()->Format(formatKey, name), alertId, kAlertInterval);
}

}  // namespace

/// A question about the resource that a variable holds.
class ResourceConditional : public BaseConditional {
  REFLECTED(ResourceConditional, BaseConditional)

 public:
  // Resolved once per start of the task. A variable that changes afterwards is noticed at the next
  // start.
  void OnStart() override { resource = ResourceOf(resourceObj); }

  SharedObject resourceObj;

 protected:
  Handle<SurvivalResource> resource;
};
REFLECT(ResourceConditional) { FIELD(resourceObj); }

/// Heroes may take what is marked for heroes, and other units the rest.
class CanCollect : public ResourceConditional {
  REFLECTED(CanCollect, ResourceConditional)
  bool Holds() override { return resource && resource->entityConfig()->collectableByHero == unit->IsHero(); }
};
REFLECT(CanCollect) {}

// A missing resource fails, just like an exhausted one.
class HasResourceRemaining : public ResourceConditional {
  REFLECTED(HasResourceRemaining, ResourceConditional)
  bool Holds() override { return resource && resource->quantity() > 0; }
};
REFLECT(HasResourceRemaining) {}

// A missing resource passes here, unlike in the sibling conditions, so this one alone does not
// prove that there is something to collect.
class IsNotOccupiedByOthers : public ResourceConditional {
  REFLECTED(IsNotOccupiedByOthers, ResourceConditional)
  bool Holds() override { return !resource || IsFreeFor(*resource, *unit); }
};
REFLECT(IsNotOccupiedByOthers) {}

/// Whether the unit can collect the resource with what it carries. It complains only once.
class HasRequiredEquipment : public ResourceConditional {
  REFLECTED(HasRequiredEquipment, ResourceConditional)

  bool Holds() override {
    if (!resource) return false;
    SurvivalActorBehaviour& actor = *unit->survivalActor;
    // An unusable yield fails even if the unit holds the right tool. A missing tool fails without
    // a message here; GotRequiredToolInMainCamp has the one for that.
    if (!YieldsUnusable(*resource, actor)) return HoldsToolFor(*actor.inventory, *resource);
    if (!std::exchange(messageShown_, true)) {
      actor.CreateActorMessage("char_msg_collect_fail_cannot_equip", NameOfItem(resource->itemId()));
      AlertAbout(actor, "log_msg_collect_fail_cannot_equip", "log_msg_cannot_equip");
    }
    return false;
  }

  // Belongs to this task and is not cleared again, so the message does not return for a later
  // resource either.
  bool messageShown_ = false;
};
REFLECT(HasRequiredEquipment) {}

/// Whether it is worth walking to the main camp for the resource's tool. A hero complains only once.
class GotRequiredToolInMainCamp : public MainCampConditionl {
  REFLECTED(GotRequiredToolInMainCamp, MainCampConditionl)

  bool Holds() override {
    const Handle<SurvivalResource> resource = ResourceOf(target);
    SurvivalActorBehaviour& actor = *unit->survivalActor;
    if (!resource || YieldsUnusable(*resource, actor)) return false;
    // A unit that is no hero gets past this without the camp holding the tool, while a hero needs
    // it to be there. In both cases the answer then depends on room in the inventory.
    if ((mainCamp && HoldsToolFor(*mainCamp, *resource)) || !unit->IsHero())
      return !actor.inventory->IsInventoryFull("", 1);
    // The flag is tested last, so a resource that requires no tool does not use up the single
    // complaint. When several tools are listed, the message names just the first.
    if (!resource->requireEquipmentIds().empty() && !std::exchange(messageShown_, true)) {
      actor.CreateActorMessage("char_msg_collect_fail_no_tool", NameOfItem(resource->requireEquipmentIds().front()));
      AlertAbout(actor, "log_msg_no_tool", "log_msg_no_tool");
    }
    return false;
  }

  bool messageShown_ = false;
};
REFLECT(GotRequiredToolInMainCamp) {}

/// Whether there is room for one more of what the target yields.
class IsInventoryNotFull : public InventoryConditional {
  REFLECTED(IsInventoryNotFull, InventoryConditional)

  bool Holds() override {
    const Handle<SurvivalResource> resource = ResourceOf(target);
    if (!resource) Log::Info("Resource not found on {}", target.value() ? target.value()->name() : "");
    // Fails for a missing resource or one that yields no item, before the inventory is asked and
    // without telling the player.
    if (!resource || resource->itemId().empty()) return false;
    if (!inventory().IsInventoryFull(resource->itemId(), 1)) return true;
    const Handle<AlertInfoUI> alerts = AlertInfoUI::instance();
    // Shown on each failed check of a hero, as there is no flag like messageShown_ here.
    if (alerts && unit->IsHero()) alerts->ShowMessage("char_msg_collect_fail_full_of_items");
    return false;
  }
};
REFLECT(IsInventoryNotFull) {}

/// Whether there is a load and a place to take it. A unit that is full of other things gives its command up.
class ShouldReturnResource : public InventoryConditional {
  REFLECTED(ShouldReturnResource, InventoryConditional)

  bool Holds() override {
    // With a load, the result is whether the behaviour target holds an entity, such as the storage
    // that SetItemStorageAsTarget puts there.
    if (inventory().ContainsAnyResource()) return static_cast<bool>(unit->behaviourTarget->entityValue());
    const Handle<SurvivalResource> resource = ResourceOf(target);
    // Reached only without any resource on board. If even one more of the target's item does not
    // fit, the unit can neither gather nor deliver, so the command ends instead of being tried
    // again.
    if (resource && inventory().IsInventoryFull(resource->itemId(), 1)) {
      unit->commandReceiver->FinishCommand(UnitCommandFinishReason::CollectFailInventoryFullOfItems);
    }
    return false;
  }
};
REFLECT(ShouldReturnResource) {}

// Units other than heroes wait for a resource; heroes do not.
class ShouldWaitForResource : public BaseConditional {
  REFLECTED(ShouldWaitForResource, BaseConditional)
  bool Holds() override { return !unit->IsHero(); }
};
REFLECT(ShouldWaitForResource) {}

/// For a unit with a load, makes the place to take it the behaviour target.
class SetItemStorageAsTarget : public BaseConditional {
  // A condition with a side effect: on success it has changed the behaviour target, and on failure
  // the target is left as it was.
  REFLECTED(SetItemStorageAsTarget, BaseConditional)

 public:
  MEMBER_ENUM(ReturnResourceMode, Master, Nearest);

  ReturnResourceMode mode = ReturnResourceMode::Master;

 protected:
  bool Holds() override {
    if (!unit->survivalActor->inventory->ContainsAnyResource()) return false;
    // Master takes the load to the entity that the unit belongs to, however far away, while
    // Nearest picks the closest storage to the unit's present position. Either can come up empty.
    const Handle<Entity> storage =
        mode == ReturnResourceMode::Master
            ? unit->entityData->master.Value()
            : GameUtils::Nearest(EntityManager::Instance()->ItemStorages(), unit->object()->position());
    if (storage) unit->behaviourTarget->SetValue(storage);
    return static_cast<bool>(storage);
  }
};
REFLECT(SetItemStorageAsTarget) { FIELD(mode); }

/// Points a collect command at the nearest other resource: for a hero one of the same kind, for a worker one that its
/// collector wants.
class FindAnotherResource : public BaseAction {
  REFLECTED(FindAnotherResource, BaseAction)

 public:
  TaskStatus OnUpdate() override;

  // The resource to move on from. A hero's search leaves it out unless ignoreOccupied is set.
  SharedObject resourceObj;
  /// Also takes one that is being worked on, and may search at any time.
  bool ignoreOccupied = false;

 private:
  bool TakeSearchTurn();
  List<Handle<Entity>> CandidatesForHero(const CollectCommandArgs& command) const;
  List<Handle<Entity>> CandidatesForWorker() const;
  List<Handle<Entity>> ResourcesAround(const Entity& centre,
                                       const std::function<bool(SurvivalResource&)>& wanted) const;
};
REFLECT(FindAnotherResource) {
  FIELD(resourceObj);
  FIELD(ignoreOccupied);
}

// Succeeds only when a new target has been set. Without a collect command, a search turn or a
// candidate it fails and the command keeps its target.
TaskStatus FindAnotherResource::OnUpdate() {
  const auto command = unit->currentCommand().As<CollectCommandArgs>();
  // The turn is taken last, so neither a missing command nor ignoreOccupied uses it up.
  if (!command || (!ignoreOccupied && !TakeSearchTurn())) return TaskStatus::Failure;
  const Handle<Entity> next = GameUtils::Nearest(unit->IsHero() ? CandidatesForHero(*command) : CandidatesForWorker(),
                                                 unit->object()->position());
  if (!next) return TaskStatus::Failure;
  // Changes the target of the running command rather than issuing a new one.
  unit->commandReceiver->UpdateCurrentTargetEntity(next);
  return TaskStatus::Success;
}

// Limits how often the surroundings are queried. The time is stored on the unit, so its tasks
// share one limit: after a search at 10.0, a request at 10.6 is refused and one at 11.0 goes
// through. A search that finds nothing uses its turn too.
bool FindAnotherResource::TakeSearchTurn() {
  const double now = SurvivalTimeManager::Instance()->ElapsedRealTime();
  if (now - unit->lastScanTime() < kSearchInterval) return false;
  unit->SetLastScanTime(now);
  return true;
}

// Searches around the command's target, so a hero stays near the place it was sent to, and around
// the hero itself once that target is gone.
List<Handle<Entity>> FindAnotherResource::CandidatesForHero(const CollectCommandArgs& command) const {
  const Handle<Entity> target = command.target.Value();
  const Handle<SurvivalResource> own = ResourceOf(resourceObj);
  return ResourcesAround(target ? *target : *unit, [&](SurvivalResource& resource) {
    if (!resource.IsResource() || (!ignoreOccupied && own == &resource)) return false;
    // Corpses are matched by their entity configuration, other resources by the item they yield,
    // so two different kinds of entity that give the same item are interchangeable.
    return command.targetEntityId == GlobalVar::SpecialConfigIds::EnemyCorpse
               ? resource.entityConfigId() == command.targetEntityId
               : resource.itemId() == command.targetResourceId;
  });
}

// Searches around the master, not the worker, which keeps the worker within the collector's
// surroundings. OnUpdate then picks the candidate nearest to the worker. Without a master or a
// collector there are no candidates and the search fails.
List<Handle<Entity>> FindAnotherResource::CandidatesForWorker() const {
  const Handle<Entity> master = unit->entityData->master.Value();
  const Handle<ResourceCollector> collector = master ? master->GetComponentInChildren<ResourceCollector>() : nullptr;
  if (!collector) return {};
  return ResourcesAround(*master, [&](SurvivalResource& resource) { return collector->IsValidTarget(&resource); });
}

// Collects the resources within the configured range that pass the caller's test, which only sees
// entities already known to be resources.
List<Handle<Entity>> FindAnotherResource::ResourcesAround(const Entity& centre,
                                                          const std::function<bool(SurvivalResource&)>& wanted) const {
  const float range = GameConfigManager::Instance()->generalConfig()->collectAutoSearchRange;
  return GameUtils::QueryEntityNearby(centre.object()->position(), range, [&](Entity& entity) {
    auto* resource = dynamic_cast<SurvivalResource*>(&entity);
    // Any occupant rules a resource out here, even the searching unit itself, unlike in IsFreeFor.
    return resource && (ignoreOccupied || !resource->occupant) && wanted(*resource);
  });
}

/// Whether the planned work can still be done on the behaviour target.
class ValidateAction : public BaseConditional {
  REFLECTED(ValidateAction, BaseConditional)

 public:
  SharedFsmActionType actionType = FsmActionType::None;

 protected:
  // The order of the checks matters. None and Deploy are settled before the target is looked at,
  // so they do not need one. The remaining types need a valid target, and for those without a rule
  // of their own that is enough.
  bool Holds() override {
    const FsmActionType type = actionType.value();
    if (type == FsmActionType::None) return true;
    if (type == FsmActionType::Deploy) return unit->currentCommand().Is<DeployCommandArgs>();
    if (!unit->behaviourTarget->isValid()) return false;
    const Handle<Entity> target = unit->behaviourTarget->entityValue();
    if (type == FsmActionType::InteractWithFacility) return unit->CanInteractWithFacility(target);
    if (type != FsmActionType::Collect) return true;
    const auto resource = target.As<SurvivalResource>();
    // Checked again here because another unit may have emptied or occupied the resource since it
    // was chosen.
    return resource && resource->quantity() > 0 && IsFreeFor(*resource, *unit);
  }
};
REFLECT(ValidateAction) { FIELD(actionType); }

}  // namespace tide
