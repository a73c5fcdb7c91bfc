/*
 * Decides which state a unit may enter, what it is aiming at and how far it reaches. A request
 * arrives at FsmSendEvent, is matched to its property row and weighed by MayEnterState; only then
 * is the target refreshed and the event sent to the state machine. If the machine does not change
 * state, the earlier target is put back. Range checks compare bounds rather than centres where
 * colliders exist.
 */
#include "engine/fsm/state_machine.h"
#include "engine/physics/collider.h"
#include "game/combat/weapons/projectile_weapon.h"
#include "game/core/geometry/math_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

// A unit's states, targets and ranges.

namespace tide {
namespace {

// Looked up by exact name, so the machine on the unit's object must carry this very string.
constexpr const char* kCommandFsmName = "2CommandFSM";
/// How far a state must outrank an attack that cannot be interrupted.
constexpr int kUninterruptibleLead = 3;
constexpr int kTeleportTries = 100;

/// The kinds of command that need a survival actor.
constexpr UnitCommandType kSurvivalCommand[] = {UnitCommandType::Collect, UnitCommandType::Deploy,
                                                UnitCommandType::CastSkill, UnitCommandType::InteractWithFacility,
                                                UnitCommandType::ExchangeResource};

const GeneralConfig& Settings() { return *GameConfigManager::Instance()->generalConfig(); }

}  // namespace

// Asks only for at least one machine, whereas commandFsm() insists on exactly one.
bool Unit::hasCommandFsm() const { return commandFsm_ || !StateMachine::FindAll(*object(), kCommandFsmName).empty(); }

// Searches once and keeps the result. A failed search stores nothing, so a later call looks again.
Handle<StateMachine> Unit::commandFsm() const {
  if (commandFsm_) return commandFsm_;
  const List<Handle<StateMachine>> machines = StateMachine::FindAll(*object(), kCommandFsmName);
  if (machines.count() != 1) throw Error(fmt::format("{} needs exactly one machine named {}", name(), kCommandFsmName));
  return commandFsm_ = machines.front();
}

// The equality test matters because every real change, on or off, ends the current command;
// setting the same value again must not interrupt the unit.
void Unit::SetBehaviourEnabled(bool value) {
  if (value == behaviourEnabled()) return;
  Super::SetBehaviourEnabled(value);
  commandReceiver->FinishCommand();
}

// Returns true only if the machine changed state during this call. The first two characters of the
// event name are a prefix in front of the state name, so a name shorter than that makes substr
// throw.
bool Unit::FsmSendEvent(const std::string& eventName) {
  // A tree asks for the same few states again and again, mostly in vain: their rows are found by comparing names.
  const std::string_view asked = std::string_view(eventName).substr(2);
  // Remembers the two latest rows by pointer, so the rows must stay where they are. Asking for A,
  // B, A, B searches twice and then merely swaps; a third name C pushes out the older of the two.
  auto& [latest, before] = requestedProperties_;
  if (!latest || latest->stateName != asked) {
    if (before && before->stateName == asked) {
      std::swap(latest, before);
    } else {
      before = latest;
      latest = &EntityFsm::GetStateProperty(std::string(asked));
    }
  }
  const EntityFsmStateProperty* requested = latest;
  // A unit that cannot move is sent to Idle instead. This comes after the row cache, which keeps
  // the row that was asked for, and it means a true result may stand for Idle.
  if (!movementEnabled() && requested->isMoving) requested = &EntityFsm::GetStateProperty(EntityFsmStateName::Idle);
  if (!MayEnterState(*requested)) return false;
  const std::string state = requested->stateName;

  // Copied because the new target has to be in place before the event goes out, where the entered
  // state can read it. On failure the copy is written back.
  const ActionTarget previousTarget = *currentTarget;
  // An owner that ends with this call, so that a refused request leaves no listener behind.
  Object request;
  bool changed = false;
  const Handle<StateMachine> machine = entityStateFsm();
  // Relies on StateChanged firing inside SendEvent. The listener refers to a local variable, so it
  // must be gone before this method returns.
  machine->StateChanged.Add(&request, [&changed] { changed = true; });
  UpdateCurrentTarget();
  machine->SendEvent(EntityFsm::StateNameToEventName(state));
  machine->StateChanged.RemoveAll(&request);

  if (changed) {
    entityData->entityState = state;
  } else {
    currentTarget->CopyValue(previousTarget);
  }
  return changed;
}

// The modifier raises the bar only while the active weapon refuses interruption. Outside an
// attack, a request for the same state or group refreshes the target at once; this precedes the
// copy FsmSendEvent takes, so it remains even if the request fails. The last test needs a command
// and a target other than the weapon's own, so repeating the same target does not count.
bool Unit::MayEnterState(const EntityFsmStateProperty& requested) {
  const bool attacking = entityStateProperty().isUninterruptableAttackingState;
  int priorityModifier = 0;
  if (attacking) {
    if (activeWeapon_ && !activeWeapon_->attackCanBeInterrupted()) priorityModifier = kUninterruptibleLead;
  } else if (requested.updateTarget && requested.IsSameStateOrSameGroup(entityStateProperty())) {
    UpdateCurrentTarget();
  }
  if (requested.CanTransitFrom(entityStateProperty(), priorityModifier)) return true;
  // A mini-gun takes a new target without ceasing fire.
  return attacking && requested.isUninterruptableAttackingState && activeWeapon_.Is<MiniGun>() && currentCommand() &&
         currentTargetEntity() != activeWeapon_->targetEntity();
}

// Skips the priority check, and the refreshed target stays whatever the machine does with the
// event.
void Unit::FsmSendEventDirectly(const std::string& eventName) {
  UpdateCurrentTarget();
  Super::FsmSendEventDirectly(eventName);
}

void Unit::Pushback() { FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Pushback)); }

// The path is stopped first so that the unit does not go on following it from the new place. The
// final position may differ from the destination if that is occupied.
void Unit::Teleport(Vec3 destination) {
  if (movementController) movementController->StopPath();
  object()->SetPosition(GameUtils::GetNonOccupiedPosition(destination, Radius(), kTeleportTries));
}

// A null argument asks whether the unit takes commands at all. In a disabled state only instant
// commands pass, and they must still meet the tests that follow.
bool Unit::CanReceiveCommand(const Ref<UnitCommandArgs>& args) {
  const bool disabled = entityStateProperty().commandEligibility == EntityCommandEligibility::Disable;
  if (disabled && (!args || !args->IsInstant())) return false;
  if (!args) return true;
  if (std::ranges::count(kSurvivalCommand, args->commandType) == 0) return Super::CanReceiveCommand(args);
  return survivalActor && CanReceiveSurvivalCommand(args);
}

// Copies the value, so later changes to behaviourTarget do not reach currentTarget until the next
// call. The offset changes only with a targeting command; otherwise the old one remains.
void Unit::UpdateCurrentTarget() {
  currentTarget->CopyValue(*behaviourTarget);
  if (const auto command = currentCommand().As<UnitTargetingCommandArgs>())
    currentTargetPositionOffset = command->offset;
}

float Unit::AttackRange() const { return activeWeapon_ ? activeWeapon_->range : 0; }

// With an active range of 5 and a longest default weapon of 12, Range mode gives 12, since the
// unit could switch; the other modes give 5.
float Unit::MaxAttackRange() const {
  return selectWeaponMode == SelectPreferredWeaponMode::Range ? std::max(AttackRange(), defaultWeaponMaxRange())
                                                              : AttackRange();
}

// Reads behaviourTarget, not currentTarget, so the range fits the resource the unit is heading for
// before a state change has copied it over.
float Unit::CollectRange() const {
  const Handle<Entity> resource = behaviourTarget->entityValue();
  return Settings().collectRange + (resource ? resource->collectRangeModifier : 0);
}

float Unit::InterfactWithFacilityRange() const { return Settings().interfactWithFacilityRange; }

// With an entity, measures the gap between the two bounds. For centres 10 apart and bounds
// reaching 1 to each side, the points lie at 1 and 9, so a range of 8 is enough. Height is
// ignored, but an invalid target or one the fog rules out fails at any range.
bool Unit::IsTargetWithinRange(const ActionTarget& target, float range) {
  if (!target.isValid()) return false;
  Vec3 to = target.targetPosition();
  if (!GameUtils::CanAttackTargetInFog(this, to)) return false;
  const Handle<Entity> other = target.entityValue();
  if (!other) return MathUtil::DistanceIgnoreY(position(), to) <= range;
  // Where the unit stands is worked out only where it is needed, and once.
  const Handle<Collider> own = entityCollider();
  const Vec3 from = own ? own->ClosestPointOnBounds(to) : position();
  if (const Handle<Collider> body = other->entityCollider(); body && body->enabled()) {
    // A point that comes back unchanged lies within the other body, so the two overlap and the
    // range no longer matters.
    if (body->ClosestPointOnBounds(from) == from) return true;
    // Without an own collider, from already equals the unit's position, so both choices measure
    // from there.
    to = body->ClosestPointOnBounds(own ? position() : from);
  }
  return MathUtil::DistanceIgnoreY(from, to) <= range;
}

}  // namespace tide
