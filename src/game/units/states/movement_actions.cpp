// The state actions that walk, push and turn a unit.

#include "engine/physics/collider.h"
#include "game/combat/attacker_component.h"
#include "game/core/global_var.h"
#include "game/data/combat/weapon_config.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/movement/movement_ai.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/units/states/unit_state_action.h"
#include "game/world/game_utils.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Measured against the destination last handed to the controller, so small shifts add up: a target
// that creeps 0.03 twice is 0.06 away and gets a new path, while a single 0.03 does not.
constexpr float kReplanDistance = 0.05f;
// The counter is raised before it is compared with this, so the action finishes on the sixth
// update that counts as arrived.
constexpr int kFramesAtDestination = 5;
constexpr float kRunAwayDistance = 5;
constexpr float kSamePoint = 0.01f;
// Stands in for the controller's rotationSpeed when the unit has no movement controller.
constexpr float kDefaultRotationSpeed = 180;

}  // namespace

/// Walks to wherever a subclass says, following it as it moves, and finishes a few frames after arriving.
class FsmMovement : public UnitStateAction {
  REFLECTED(FsmMovement, UnitStateAction)

 protected:
  virtual bool IsValidDestination() = 0;
  virtual Vec3 Destination() = 0;
  // A destination that stops being valid counts as reached, so an action that has lost its target
  // winds down through the usual wait.
  virtual bool HasArrived() { return !IsValidDestination() || targetReached_; }

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  Handle<SurvivalMovementController> movementController() const { return unit()->movementController; }

 private:
  void FollowDestination();
  void Search();
  // Drops both subscriptions together, because whichever event comes first, the other would still
  // point at this action. The controller must exist when this is called.
  void StopListening() {
    movementController()->TargetReached.RemoveAll(this);
    movementController()->PathCalculationError.RemoveAll(this);
  }
  void OnTargetReached() {
    targetReached_ = true;
    StopListening();
  }
  // Only records the failure. OnUpdate ends the command on its next run, outside the controller's
  // own event.
  void OnPathError() {
    pathError_ = true;
    StopListening();
  }

  // Set when a new destination is taken and kept until the controller accepts a search. While it
  // is set the action cannot finish.
  bool shouldSearch_ = false;
  bool targetReached_ = false;
  bool pathError_ = false;
  // Updates counted as arrived since the last new destination. A break in between does not reset
  // it; only a new destination or a new entry does.
  int waitCounter_ = 0;
};
REFLECT(FsmMovement) {}

// The same action object is entered again and again, so whatever the last walk left behind is
// cleared here. movementFsmActionFinished turns true only after a completed walk: a path error or
// a missing controller leaves it false.
void FsmMovement::OnEnter() {
  shouldSearch_ = targetReached_ = pathError_ = false;
  waitCounter_ = 0;
  unit()->movementFsmActionFinished = false;
}

// The order matters. The destination is followed before arrival is tested, so a target that has
// moved away clears targetReached_ before the old arrival can be counted.
void FsmMovement::OnUpdate() {
  if (!movementController()) return Finish();
  if (pathError_) {
    Finish();
    // A failed path ends the unit's whole command, not just this action.
    return unit()->commandReceiver->FinishCommand(UnitCommandFinishReason::Stuck);
  }
  if (IsValidDestination()) FollowDestination();
  if (shouldSearch_) Search();
  // The increment comes last in the condition, so updates that have not arrived, or still wait for
  // a search, are not counted.
  if (HasArrived() && !shouldSearch_ && ++waitCounter_ > kFramesAtDestination) {
    Finish();
    unit()->movementFsmActionFinished = true;
  }
}

// Takes over a new destination and marks a search as due; Search makes the request itself.
void FsmMovement::FollowDestination() {
  SurvivalMovementController& controller = *movementController();
  const Vec3 destination = Destination();
  // A cancelled request leaves the unit without a path even though the destination still matches,
  // so it is planned again regardless of distance.
  const bool cancelled = controller.pathRequestId == SurvivalMovementController::CANCELLED_PATH_REQUEST_ID;
  if (!cancelled && Distance(destination, controller.destination) <= kReplanDistance) return;
  pathError_ = targetReached_ = false;
  waitCounter_ = 0;
  shouldSearch_ = true;
  controller.destination = destination;
}

// If the controller does not accept the request, shouldSearch_ stays set and the next update tries
// again.
void FsmMovement::Search() {
  SurvivalMovementController& controller = *movementController();
  if (controller.IsAccepted(controller.TrySearchPath())) {
    controller.TargetReached.AddOnce(this, &FsmMovement::OnTargetReached);
    controller.PathCalculationError.AddOnce(this, &FsmMovement::OnPathError);
    shouldSearch_ = false;
  }
  // Cleared even after a refused request, so a result left from an earlier path cannot pass for
  // the outcome of this one.
  targetReached_ = pathError_ = false;
}

// Runs however the state ends, also when it is left halfway. Without it the unit would walk on and
// the controller would keep calling an action that is no longer active.
void FsmMovement::OnExit() {
  if (!movementController()) return;
  movementController()->StopPath();
  StopListening();
}

/// Walks one leg of the unit's movement AI.
class FsmMovementAI : public FsmMovement {
  REFLECTED(FsmMovementAI, FsmMovement)

  bool IsValidDestination() override { return currentDestination_.isFinite(); }
  Vec3 Destination() override { return currentDestination_; }
  // The base class's answer is only an input here. The movement AI decides, and may go on after
  // the point is reached or stop before it.
  bool HasArrived() override { return unit()->movementAI->IsFinished(Super::HasArrived()); }

  void OnEnter() override {
    Super::OnEnter();
    if (!unit()->movementAI || !movementController()) return Finish();
    unit()->movementAI->OnEnter(unit());
    // Asked once per entry, after the AI has been entered, so the leg's goal stays fixed until the
    // state is entered again.
    currentDestination_ = unit()->movementAI->GetNextDestination();
  }
  void OnExit() override {
    if (unit()->movementAI) unit()->movementAI->OnExit();
    Super::OnExit();
  }

  // Infinity means that there is no destination: IsValidDestination is then false and no path is
  // requested.
  Vec3 currentDestination_ = Vec3::infinity;
};
REFLECT(FsmMovementAI) {}

/// Slides backwards by the distance in the unit's record, which it keeps up to date for a save.
class FsmPushback : public FsmMovement {
  REFLECTED(FsmPushback, FsmMovement)

  bool IsValidDestination() override { return true; }
  Vec3 Destination() override { return destination_; }

  // Fixes the end point once, from the facing at entry. With a pushbackDistance of 3, a unit at
  // the origin that faces +z slides to z = -3.
  void OnEnter() override {
    Super::OnEnter();
    const Handle<SceneObject> body = unit()->object();
    destination_ = body->position() - body->forward() * unit()->unitData->pushbackDistance;
    if (movementController()) movementController()->SetPushbackParameter(unit()->unitData->pushbackSpeed);
  }
  void OnUpdate() override {
    Super::OnUpdate();
    // What is left replaces the stored distance on each update. After 2 of 3 units the record says
    // 1, and entering the state again slides only that last unit.
    unit()->unitData->pushbackDistance = Distance(unit()->object()->position(), destination_);
  }
  // The path is stopped first, then the controller's parameters are restored; otherwise the next
  // walk would run with those of the pushback.
  void OnExit() override {
    Super::OnExit();
    if (movementController()) movementController()->RevertPushbackParameter();
  }

  Vec3 destination_;
};
REFLECT(FsmPushback) {}

// Flees from whoever hit the unit last. The goal is worked out from the present position, so it
// recedes as the unit runs and new paths keep being requested: with the attacker at x = 0 and the
// unit at x = 2 it is x = 7, and at x = 3 it is x = 8. Without an attacker the goal is where the
// unit stands.
class FsmRunAwayFromEnemy : public FsmMovement {
  REFLECTED(FsmRunAwayFromEnemy, FsmMovement)

  bool IsValidDestination() override { return Destination().isFinite(); }
  Vec3 Destination() override {
    const Vec3 here = unit()->object()->position();
    const Handle<Entity> attacker = unit()->lastHitBy();
    return attacker ? here + (here - attacker->object()->position()).normalized() * kRunAwayDistance : here;
  }
};
REFLECT(FsmRunAwayFromEnemy) {}

/// Walks to the unit's current target: to the place that the command names beside it, or to its nearest side.
class FsmSetTarget : public FsmMovement {
  REFLECTED(FsmSetTarget, FsmMovement)

  void OnEnter() override {
    Super::OnEnter();
    // Forgets the place chosen on the last entry, so that the first call of Destination picks a
    // new one.
    destination_ = Vec3::infinity;
  }
  bool IsValidDestination() override { return unit()->currentTarget->isValid(); }
  // Chooses again when the last place is more than kSamePoint from the goal, which is how a moving
  // target is followed. A place on the target's side lies off the goal, so it is chosen afresh as
  // the unit approaches.
  Vec3 Destination() override {
    const Vec3 goal = unit()->currentTarget->targetPosition() + unit()->currentTargetPositionOffset;
    if (!destination_.isFinite() || Distance(destination_, goal) > kSamePoint) destination_ = PlaceFor(goal);
    return destination_;
  }

  // Prefers the commanded offset, but only if it is more than negligible and lands on the navmesh.
  // Otherwise it takes the target's own position when there is no entity, no collider or a set
  // targetingPosition, and the nearest point of the collider in the remaining case.
  Vec3 PlaceFor(Vec3 goal) const {
    if (unit()->currentTargetPositionOffset.magnitude() > kSamePoint && GameUtils::IsInNavmesh(goal)) return goal;
    const Handle<Entity> target = unit()->currentTargetEntity();
    if (!target || !target->entityCollider() || target->targetingPosition)
      return unit()->currentTarget->targetPosition();
    // The nearest point may lie above the ground, so its height is set to 0.
    return target->entityCollider()->ClosestPoint(unit()->position()).WithY(0);
  }

  Vec3 destination_ = Vec3::infinity;
};
REFLECT(FsmSetTarget) {}

// Finishes on entry, without waiting for anything. A unit without a controller has no path to
// stop.
class FsmStopMovement : public UnitStateAction {
  REFLECTED(FsmStopMovement, UnitStateAction)
  void OnEnter() override {
    if (unit()->movementController) unit()->movementController->StopPath();
    Finish();
  }
};
REFLECT(FsmStopMovement) {}

/// Turns to the current target, if the active weapon wants that in this state.
class FsmLookAtTarget : public UnitStateAction, public IFsmStateActionStopWhenAllActionFinish {
  REFLECTED(FsmLookAtTarget, UnitStateAction)

 public:
  // Lets two companions in one state end: if each waited for the other to finish, neither would. A
  // timed turn does not count as finished, so others wait for it.
  bool ConsiderAsFinished() const override { return instantaneous; }

  /// Faces the target on every frame, for as long as the state's other actions run.
  bool instantaneous = false;

 protected:
  void OnEnter() override;
  void OnUpdate() override;

 private:
  // In the Attack state only a weapon with faceTargetAlways turns the unit, and having no weapon
  // means no turn. In other states faceTargetAtStart decides, and an unarmed unit does turn.
  bool ShouldTurn() const;
  Quat RotationToTarget() const;

  Quat startRotation_;
  Quat targetRotation_;
  float timeNeeded_ = 0;
  float currentTime_ = 0;
};
REFLECT(FsmLookAtTarget) { FIELD(instantaneous); }

bool FsmLookAtTarget::ShouldTurn() const {
  const Handle<AttackerComponent> weapon = unit()->activeWeapon();
  if (state().name == EntityFsmStateName::Attack) return weapon && weapon->weaponConfig->faceTargetAlways;
  return !weapon || weapon->weaponConfig->faceTargetAtStart;
}

Quat FsmLookAtTarget::RotationToTarget() const {
  const Handle<SceneObject> body = unit()->object();
  // The height is dropped so that the unit does not tilt. A target straight above or below then
  // leaves no direction to look in, and the current rotation is kept.
  const Vec3 direction = (unit()->currentTarget->targetPosition() - body->position()).WithY(0);
  return Approximately(direction, Vec3::zero) ? body->rotation() : Quat::LookRotation(direction, body->up());
}

// The timed turn aims at where the target is on entry and does not follow it afterwards. Its
// duration comes from the angle: 90 degrees at 180 a second take 0.5 seconds.
void FsmLookAtTarget::OnEnter() {
  if (!unit()->currentTarget->isValid() || !ShouldTurn()) return Finish();
  currentTime_ = 0;
  startRotation_ = unit()->object()->rotation();
  targetRotation_ = RotationToTarget();
  const Handle<SurvivalMovementController> controller = unit()->movementController;
  timeNeeded_ =
      Angle(startRotation_, targetRotation_) / (controller ? controller->rotationSpeed : kDefaultRotationSpeed);
}

void FsmLookAtTarget::OnUpdate() {
  if (!unit()->currentTarget->isValid()) return Finish();
  currentTime_ += Time::delta();
  if (instantaneous) {
    // Losing the weapon ends the continuous facing even while other actions still run.
    if (!unit()->activeWeapon()) return Finish();
    unit()->object()->SetRotation(RotationToTarget());
    if (OtherActionsDone()) Finish();
    return;
  }
  // When the unit already faces the target timeNeeded_ is 0, the comparison fails and the share is
  // 1, so nothing is divided by zero. It also caps the share, so a long last frame lands exactly
  // on the target rotation.
  const float share = currentTime_ < timeNeeded_ ? currentTime_ / timeNeeded_ : 1;
  unit()->object()->SetRotation(Slerp(startRotation_, targetRotation_, share));
  if (share >= 1) Finish();
}

/// Turns to the direction in which the base station rests.
class FsmRotateTowards : public UnitStateAction {
  REFLECTED(FsmRotateTowards, UnitStateAction)

 public:
  /// In degrees a second.
  float speed = 180;

 protected:
  // Works through entity(), so the owner need not be a Unit. At 180 degrees a second, a frame of
  // 0.02 seconds turns it by at most 3.6 degrees.
  void OnUpdate() override {
    const Quat targetRotation = Quat::Euler(GlobalVar::baseStationTargetRotation);
    const Handle<SceneObject> body = entity()->object();
    body->SetRotation(RotateTowards(body->rotation(), targetRotation, speed * Time::delta()));
    // Within one degree the rotation snaps to the target, so the end does not depend on
    // floating-point equality.
    if (Angle(body->rotation(), targetRotation) >= 1) return;
    body->SetRotation(targetRotation);
    Finish();
  }
};
REFLECT(FsmRotateTowards) { FIELD(speed); }

/// Hurries while the unit's target is an entity.
class FsmEngagingSpeedUp : public UnitStateAction, public IFsmStateActionStopWhenAllActionFinish {
  REFLECTED(FsmEngagingSpeedUp, UnitStateAction)

 public:
  bool ConsiderAsFinished() const override { return true; }

  /// Added to the unit's speed multiplier.
  float modifier = 2;

 protected:
  // Decided once on entry. A target that appears or disappears later changes nothing until the
  // state is entered again.
  void OnEnter() override {
    applied_ = static_cast<bool>(unit()->currentTargetEntity());
    if (applied_) unit()->statModifiers->movementSpeedMultiplier.AddBuff(modifier);
  }
  void OnUpdate() override {
    if (OtherActionsDone()) Finish();
  }
  void OnExit() override {
    // The buff is taken off only if it was added, and only once. It is removed by value, so
    // modifier must not change while the action runs.
    if (std::exchange(applied_, false)) unit()->statModifiers->movementSpeedMultiplier.RemoveBuff(modifier);
  }

 private:
  bool applied_ = false;
};
REFLECT(FsmEngagingSpeedUp) { FIELD(modifier); }

}  // namespace tide
