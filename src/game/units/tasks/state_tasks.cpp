// The tasks with which a tree drives and watches its unit's state machine and command.

#include "engine/fsm/state_action.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/units/states/fsm_action_type.h"
#include "game/units/tasks/base_tasks.h"
#include "game/world/units/unit.h"

namespace tide {

using enum TaskStatus;

/// Asks the unit for a state, subject to the states' priorities.
class FsmSendEventBase : public BaseAction {
  REFLECTED(FsmSendEventBase, BaseAction)

 public:
  TaskStatus OnUpdate() override {
    OnBeforeSendEvent();
    return ReturnStatus(unit->FsmSendEvent(GetEventName()));
  }

 protected:
  virtual void OnBeforeSendEvent() {}
  virtual TaskStatus ReturnStatus(bool stateChanged) const { return Success; }
  /// Valid until the next call.
  virtual const std::string& GetEventName() = 0;

  std::string eventName_;
};
REFLECT(FsmSendEventBase) {}

class FsmSendEvent : public FsmSendEventBase {
  REFLECTED(FsmSendEvent, FsmSendEventBase)

 public:
  SharedString eventName;

  void CheckContent(ContentCheck& check) const override {
    if (eventName.variableName().empty()) check.Require(kMachineEvents, eventName.value());
  }

 protected:
  const std::string& GetEventName() override {
    if (const std::string* held = eventName.held()) return *held;
    return eventName_ = eventName.value();
  }
};
REFLECT(FsmSendEvent) { FIELD(eventName); }

/// Fails unless the state changed.
class FsmSendEventCheckCanChange : public FsmSendEvent {
  REFLECTED(FsmSendEventCheckCanChange, FsmSendEvent)
  TaskStatus ReturnStatus(bool stateChanged) const override { return stateChanged ? Success : Failure; }
};
REFLECT(FsmSendEventCheckCanChange) {}

class FsmSendActionEvent : public FsmSendEventBase {
  REFLECTED(FsmSendActionEvent, FsmSendEventBase)

 public:
  SharedFsmActionType actionType = FsmActionType::None;

 protected:
  const std::string& GetEventName() override {
    const FsmActionType type = actionType.value();
    if (namedType_ != type) {
      namedType_ = type;
      eventName_ = FsmActionTypeUtils::ToFsmEventString(type);
    }
    return eventName_;
  }

 private:
  /// What `eventName_` names.
  std::optional<FsmActionType> namedType_;
};
REFLECT(FsmSendActionEvent) { FIELD(actionType); }

/// Starts a walk, or has the present one planned anew. Succeeds while the unit is on its way.
class FsmSendMove : public FsmSendEventBase {
  REFLECTED(FsmSendMove, FsmSendEventBase)

 public:
  /// Walks to the command's destination.
  bool setTarget = false;

 protected:
  void OnBeforeSendEvent() override {
    if (unit->movementController) unit->movementController->Cancel();
    if (setTarget) unit->behaviourTarget->SetValue(unit->commandTargetPosition());
  }
  TaskStatus ReturnStatus(bool stateChanged) const override {
    const bool walking = unit->entityState() == EntityFsmStateName::Move && !unit->movementFsmActionFinished;
    return stateChanged || walking ? Success : Failure;
  }
  const std::string& GetEventName() override {
    if (eventName_.empty()) eventName_ = FsmActionTypeUtils::ToFsmEventString(FsmActionType::Move);
    return eventName_;
  }
};
REFLECT(FsmSendMove) { FIELD(setTarget); }

/// Whether the unit is in one of the states.
class IsInState : public BaseConditional {
  REFLECTED(IsInState, BaseConditional)

 public:
  List<std::string> states;

 protected:
  bool Holds() override { return states.Contains(unit->entityState()); }
};
REFLECT(IsInState) { FIELD(states); }

/// Waits one tick, and succeeds if the unit has arrived in that time.
class DestinationReached : public BaseAction {
  REFLECTED(DestinationReached, BaseAction)

 public:
  void OnStart() override {
    waitNextUpdate_ = true;
    targetReached_ = false;
    unit->movementController->TargetReached.AddOnce(this, &Self::OnTargetReached);
  }
  TaskStatus OnUpdate() override {
    if (std::exchange(waitNextUpdate_, false)) return Running;
    return targetReached_ ? Success : Failure;
  }
  void OnEnd() override { unit->movementController->TargetReached.Remove(this, &Self::OnTargetReached); }

 private:
  void OnTargetReached() {
    targetReached_ = true;
    OnEnd();
  }

  bool waitNextUpdate_ = false;
  bool targetReached_ = false;
};
REFLECT(DestinationReached) {}

class ExecuteCommandAction : public BaseAction {
  REFLECTED(ExecuteCommandAction, BaseAction)

 public:
  TaskStatus OnUpdate() override {
    unit->commandReceiver->ExecuteCurrentCommandAction();
    return Success;
  }
};
REFLECT(ExecuteCommandAction) {}

}  // namespace tide
