/*
 * Repeats a timer that takes one item from a resource per tick. Starting a run stops the earlier
 * one, puts the right tool in hand and marks the resource as occupied. Each tick checks the
 * resource and tool again, then starts a coroutine that waits for the resource's consent before
 * anything is collected. When the run stops, the resource is released and the previous weapon
 * normally comes back.
 */
#include "game/survival/actors/survival_collecting_behaviour.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/weather_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

constexpr float kQuantityPerCollect = 1;

bool IsStillThere(Handle<SurvivalResource> resource, int useCount) {
  // A handle may outlive the resource it was taken for, as the object is pooled: if the count was
  // 3 at the start and is 4 now, this is another resource.
  return resource && resource->useCount() == useCount && !resource->isDead();
}

}  // namespace

REFLECT(SurvivalCollectingBehaviour) {}

void SurvivalCollectingBehaviour::OnWake() { survivalActor_ = GetComponent<SurvivalActorBehaviour>(); }

Ref<TimerIntervalAction> SurvivalCollectingBehaviour::CollectResourceRoutine(Handle<SurvivalResource> collectable,
                                                                             float timeModifier) {
  // Stopped before the new tool and occupant are set, because the earlier run's stop handler
  // restores the weapon and clears the occupant, which would undo both.
  if (const Ref<TimerIntervalAction> earlier = std::exchange(action_, nullptr)) earlier->Stop();
  res_ = collectable;
  if (!EquipCorrectTool(collectable)) return nullptr;
  resUseCount_ = collectable->useCount();

  action_ = MakeRef<TimerIntervalAction>(Action<>(this, &SurvivalCollectingBehaviour::OnCollectTick),
                                         GetCollectingInterval() * timeModifier, 0, -1);
  action_->Start();
  // Captures its own resource instead of reading res_, which may already point at the next one
  // when this run stops.
  action_->actionStopped.Add(this, [this, collectable] { OnCollectStopped(collectable); });
  collectable->occupant = entity()->object();
  return action_;
}

float SurvivalCollectingBehaviour::GetCollectingInterval() const {
  // An interval of 2, a weather factor of 1.5 and a time modifier of 0.5 give 2 * 1.5 * 0.5 = 1.5
  // between ticks. It reads res_, which must be set first.
  return res_->entityConfig()->collectingInterval * WeatherManager::Instance()->collectingIntervalFactor();
}

void SurvivalCollectingBehaviour::UpdateActionTime(float timeModifier) {
  if (action_ && action_->IsExecuting() && res_)
    action_->ActionTimer()->Interval = GetCollectingInterval() * timeModifier;
  // The inverse keeps the animation in step: a modifier of 0.5 halves the interval and doubles the
  // speed. The modifier must not be zero.
  unit()->collectingAnimationSpeed = 1 / timeModifier;
}

bool SurvivalCollectingBehaviour::EquipCorrectTool(Handle<SurvivalResource> resource) {
  if (!resource) return false;
  if (SurvivalActorBehaviour::CanWeaponCollectResource(survivalActor_->equippedWeapon(), *resource)) return true;
  bool found = false;
  const auto tool = survivalActor_->inventory->FindSuitableTool(resource->requireEquipmentIds(), found);
  if (tool) {
    // The remembered weapon id is left alone here and below, so the actor can return to its own
    // weapon afterwards.
    survivalActor_->EquipWeapon(tool, false, false);
  } else if (found) {
    survivalActor_->UnequipWeapon(false, false, true);
  }
  return found;
}

void SurvivalCollectingBehaviour::OnCollectTick() {
  // A timer that was stopped in a long frame may fire once more.
  const Ref<TimerIntervalAction> run = action_;
  if (!run || !run->IsExecuting()) return;
  if (IsStillThere(res_, resUseCount_) && EquipCorrectTool(res_) && res_->quantity() > 0) {
    StartRoutine(CollectWhenAllowed(run, res_));
  } else {
    run->Stop();
  }
}

Routine SurvivalCollectingBehaviour::CollectWhenAllowed(Ref<TimerIntervalAction> run,
                                                        Handle<SurvivalResource> resource) {
  // Taken before the wait, during which the resource may be reused or emptied; hence both checks
  // are repeated afterwards. The parameters are passed by value so that they live on in the
  // coroutine.
  const int useCount = resource->useCount();
  if (!co_await resource->PreCollect()) {
    run->Stop();
    unit()->commandReceiver->FinishCommand();
  } else if (IsStillThere(resource, useCount) && resource->quantity() > 0) {
    Collect(*resource);
  }
}

void SurvivalCollectingBehaviour::Collect(SurvivalResource& resource) {
  Handle<SurvivalItemStorage> storage = survivalActor_->inventory;
  if (resource.entityConfig()->autoTransferToBase && SurvivalMainCamp::Instance())
    storage = SurvivalMainCamp::Instance();
  const std::string itemId = resource.GetCollectableItemId();
  Ref<SurvivalItemData> item;
  const int added = storage->AddItem(itemId, kQuantityPerCollect, item);
  // Lets an unarmed hero pick up a weapon it has just gathered. Other items become null in the
  // cast, and a weapon sent to the camp fails the inventory check.
  if (entity()->IsHero() && added > 0 && !survivalActor_->equippedWeapon()) {
    survivalActor_->EquipWeapon(item.As<SurvivalWeaponData>(), true, false);
  }

  // Read before OnCollect, so the answer is about the resource as it was when gathered.
  const bool needsTool = !resource.requireEquipmentIds().empty();
  resource.OnCollect(added);
  if (needsTool) survivalActor_->DecreaseWeaponDurability(GameFormula::GetDurabilityDecreaseByCollecting());
  StageDataManager::Instance()->IncrementResourceGatheredCount(itemId, static_cast<float>(added));
  ResourceCollected.SafeInvoke(*this, {&resource, added});
}

void SurvivalCollectingBehaviour::OnCollectStopped(Handle<SurvivalResource> resource) {
  if (!SceneTeardown::InProgress()) {
    const Ref<UnitCommandArgs> command = unit()->currentCommand();
    // If a skill is being cast, the weapon in hand is left as it is.
    if (!command || command->commandType != UnitCommandType::CastSkill) survivalActor_->EquipPreviousWeapon(false);
  }
  if (resource) resource->occupant = nullptr;
}

}  // namespace tide
