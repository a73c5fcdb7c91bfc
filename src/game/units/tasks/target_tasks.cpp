// The tasks that choose and test a unit's target, and ask whether it may move.

#include "game/combat/attack_target_selector.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/movement/movement_ai.h"
#include "game/units/states/entity_fsm.h"
#include "game/units/tasks/base_tasks.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

/// A vector variable at infinity holds no position.
namespace SharedVector3Helper {
// The zero vector is finite and so counts as a position, which is why zero cannot serve as the
// mark for an unset variable.
static bool HasValue(const SharedVector3& variable) { return variable.value().isFinite(); }
static void Reset(SharedVector3& variable) { variable.SetValue(Vec3::infinity); }
}  // namespace SharedVector3Helper

class CanMove : public BaseConditional {
  REFLECTED(CanMove, BaseConditional)
  bool Holds() override { return unit->CanMove(); }
};
REFLECT(CanMove) {}

class CanExecuteMovementAI : public BaseConditional {
  // A unit without a movement AI answers false.
  REFLECTED(CanExecuteMovementAI, BaseConditional)
  bool Holds() override { return unit->movementAI && unit->movementAI->CanExecuteMovementAI(); }
};
REFLECT(CanExecuteMovementAI) {}

class IsFacingTo : public BaseConditional {
  REFLECTED(IsFacingTo, BaseConditional)

 public:
  void OnReset() override { targetObject.SetValue(nullptr); }

  SharedObject targetObject;
  SharedFloat angle;

 protected:
  bool Holds() override {
    const Handle<SceneObject> target = targetObject.value();
    const Handle<SceneObject> body = unit->object();
    // Both directions are flattened to the ground plane, so a difference in height does not count.
    // The comparison is strict: with `angle` at 30, a difference of 29 holds and one of exactly 30
    // does not. A null target fails before its position is read.
    return target && Angle(body->forward().WithY(0), (target->position() - body->position()).WithY(0)) < angle.value();
  }
};
REFLECT(IsFacingTo) {
  FIELD(targetObject);
  FIELD(angle);
}

/// Remembers the object from one run of the tree to the next.
class IsTargetChanged : public BaseConditional {
  REFLECTED(IsTargetChanged, BaseConditional)

 public:
  void OnReset() override { targetObject.SetValue(nullptr); }

  SharedObject targetObject;

 protected:
  // Asking also updates the memory, since the exchange stores the present object and hands back
  // the former one. From an empty memory, the targets A, A, B give true, false, true. A second
  // check with the same object therefore answers false.
  bool Holds() override { return std::exchange(remembered_, targetObject.value()).get() != targetObject.value().get(); }

 private:
  // OnReset clears only the variable and leaves this as it is.
  Handle<SceneObject> remembered_;
};
REFLECT(IsTargetChanged) { FIELD(targetObject); }

/// Fails only for a command aimed at an entity that is gone or dead.
class IsValidCommandTarget : public BaseConditional {
  REFLECTED(IsValidCommandTarget, BaseConditional)
  bool Holds() override {
    // The kind of command is tested first, so that one aimed at a point is not judged by an entity
    // it does not need.
    return !unit->currentCommand().Is<UnitTargetingCommandArgs>() ||
           RTSExtensions::IsValid(unit->commandTargetEntity());
  }
};
REFLECT(IsValidCommandTarget) {}

class IsValidDestination : public BaseConditional {
  REFLECTED(IsValidDestination, BaseConditional)

 public:
  void OnReset() override { SharedVector3Helper::Reset(targetVector3); }

  // Starts out as unset, so a task whose variable was never filled answers false instead of
  // sending the unit to the origin.
  SharedVector3 targetVector3 = Vec3::infinity;

 protected:
  bool Holds() override { return SharedVector3Helper::HasValue(targetVector3); }
};
REFLECT(IsValidDestination) { FIELD(targetVector3); }

class IsValidTarget : public BaseConditional {
  REFLECTED(IsValidTarget, BaseConditional)

 public:
  SharedObject target;

 protected:
  // Asks only whether there is an object. Whether an entity on it is still alive is not looked at,
  // unlike in `IsValidCommandTarget`.
  bool Holds() override { return static_cast<bool>(target.value()); }
};
REFLECT(IsValidTarget) { FIELD(target); }

/// Asks about the behaviour target. A negative range holds whenever there is a target.
class IsWithinRange : public BaseConditional {
  REFLECTED(IsWithinRange, BaseConditional)

 public:
  SharedFloat range;

 protected:
  bool Holds() override {
    // Comes before the range, so an invalid target fails even when the range is negative.
    if (!unit->behaviourTarget->isValid()) return false;
    const float limit = range.value();
    // With a range of -1 the distance is not measured at all. A range of 0 is not negative and is
    // still measured.
    return limit < 0 || unit->IsTargetWithinRange(*unit->behaviourTarget, limit);
  }
};
REFLECT(IsWithinRange) { FIELD(range); }

/// Looks for the best target now and then, though never in mid-blow. Holds while the behaviour target is an entity.
class SelectPreferredTarget : public BaseConditional {
  REFLECTED(SelectPreferredTarget, BaseConditional)

 public:
  float scanInterval = 0.5f;

 protected:
  bool Holds() override {
    const double now = SurvivalTimeManager::Instance()->ElapsedRealTime();
    // The time of the last scan is kept on the unit, so all tasks of this kind on one unit share
    // it. After a scan at 10.0 and with the default interval, a check at 10.3 keeps the target and
    // one at 10.5 scans again. A scan put off by an attack does not move that time, so it happens
    // at the first check after the attack state ends.
    if (now - unit->lastScanTime() >= scanInterval && !unit->entityStateProperty().isUninterruptableAttackingState) {
      unit->SetLastScanTime(now);
      const Handle<AttackTargetSelector> selector = unit->attackTargetSelector;
      // A scan without a result, or a unit without a selector, clears the target; the old one is
      // not kept.
      unit->behaviourTarget->SetValue(selector ? selector->SelectBestTarget() : nullptr);
    }
    // Asked between scans too, so the loss of the entity shows at the next check and not only at
    // the next scan. A target that is a point does not count.
    return static_cast<bool>(unit->behaviourTarget->entityValue());
  }
};
REFLECT(SelectPreferredTarget) { FIELD(scanInterval); }

class SetBehaviouPositionTarget : public BaseConditional {
  REFLECTED(SetBehaviouPositionTarget, BaseConditional)

 public:
  SharedVector3 targetPosition;

 protected:
  // A condition used for its effect: it holds whatever the position is, so a sequence goes on to
  // its next task.
  bool Holds() override {
    unit->behaviourTarget->SetValue(targetPosition.value());
    return true;
  }
};
REFLECT(SetBehaviouPositionTarget) { FIELD(targetPosition); }

class SetBehaviourEntityTarget : public BaseConditional {
  REFLECTED(SetBehaviourEntityTarget, BaseConditional)

 public:
  SharedObject targetObject;

 protected:
  bool Holds() override {
    // The variable may hold a part of an entity, and the target becomes the entity that the part
    // belongs to. If there is none, the target is cleared and the task still holds.
    unit->behaviourTarget->SetValue(RTSExtensions::GetRootEntity(targetObject.value()));
    return true;
  }
};
REFLECT(SetBehaviourEntityTarget) { FIELD(targetObject); }

/// Holds for a while after a hit.
class ShouldRunAway : public BaseConditional {
  REFLECTED(ShouldRunAway, BaseConditional)

 public:
  float runAwayTime = 3;

 protected:
  bool Holds() override {
    // The attacker is tested first, so that the hit time of a unit that was never hit is not taken
    // for a real one. With the default of 3, a hit at 20 holds at 22.9 and no longer at 23.
    return unit->lastHitBy() && SurvivalTimeManager::Instance()->ElapsedRealTime() - unit->lastHitTime() < runAwayTime;
  }
};
REFLECT(ShouldRunAway) { FIELD(runAwayTime); }

}  // namespace tide
