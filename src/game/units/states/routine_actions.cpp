// The state actions that tie a unit's machines to its routines, its commands and each other.

#include "engine/fsm/state_machine.h"
#include "game/core/timing/interval_action.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/fsm_action_type.h"
#include "game/units/states/unit_state_action.h"
#include "game/world/units/unit.h"

namespace tide {

/// Runs one of the unit's routines, and finishes with it.
class FsmIntervalAction : public UnitStateAction {
  REFLECTED(FsmIntervalAction, UnitStateAction)

 public:
  // Must be one of the cases in StartRoutine. Otherwise an error is logged, no routine starts and
  // the action finishes on its first update.
  FsmActionType type = FsmActionType::None;

 protected:
  // Stops a routine still held from before, so that this action never runs two at once.
  void OnEnter() override {
    StopRoutine();
    action_ = StartRoutine(*unit());
  }
  void OnUpdate() override {
    // A routine that could not be started counts as done, so the state is not held up by it.
    if (!action_ || !action_->IsExecuting()) Finish();
  }
  // If the state is left early, the routine must not go on working without it.
  void OnExit() override { StopRoutine(); }

 private:
  Ref<IIntervalAction> StartRoutine(Unit& worker) const;
  // Empties action_ before calling Stop, so a nested or repeated call finds nothing to stop. A
  // routine that has ended by itself still gets the call, as its handle is kept until then.
  void StopRoutine() {
    if (const Ref<IIntervalAction> action = std::exchange(action_, nullptr)) action->Stop();
  }

  Ref<IIntervalAction> action_;
};
REFLECT(FsmIntervalAction) { FIELD(type); }

Ref<IIntervalAction> FsmIntervalAction::StartRoutine(Unit& worker) const {
  switch (type) {
    case FsmActionType::AttackIdle: return worker.AttackIdleRoutine();
    case FsmActionType::Attack: return worker.AttackRoutine();
    case FsmActionType::Collect: return worker.CollectResourceRoutine();
    case FsmActionType::ReturnHome: return worker.BringBackResourceRoutine();
    case FsmActionType::ExchangeResource: return worker.ExchangeResourceRoutine();
    case FsmActionType::InteractWithFacility: return worker.InteractWithFacility();
    case FsmActionType::Idle: return worker.IdleRoutine();
    case FsmActionType::Move: return worker.MoveRoutine();
    case FsmActionType::Follow: return worker.FollowRoutine();
    case FsmActionType::Deploy: return worker.DeployRoutine();
    // Unlike the others, this routine is handed the command's target, read at the moment it
    // starts.
    case FsmActionType::GetToolFromMainCamp: return worker.GetToolFromMainCampRoutine(worker.commandTargetEntity());
    case FsmActionType::Construct: return worker.ConstructRoutine();
    default: Log::Error("Action not found"); return nullptr;
  }
}

// Ends the current command without giving a reason, unlike FsmMovement, which reports Stuck.
class FsmFinishCommand : public UnitStateAction {
  REFLECTED(FsmFinishCommand, UnitStateAction)
  void OnEnter() override {
    unit()->commandReceiver->FinishCommand();
    Finish();
  }
};
REFLECT(FsmFinishCommand) {}

/// Belongs in the state of the command machine that "FINISHED" leads to.
class FsmOnCommandFinished : public UnitStateAction {
  REFLECTED(FsmOnCommandFinished, UnitStateAction)
  void OnEnter() override {
    // Finishes before notifying the receiver, so the action is already done should that call move
    // the machine on.
    Finish();
    unit()->commandReceiver->OnCommandFinished();
  }
};
REFLECT(FsmOnCommandFinished) {}

// Sends straight to the command machine, without the priority check that FsmUnitStateSendEvent
// goes through.
class FsmCommandSendEvent : public UnitStateAction {
  REFLECTED(FsmCommandSendEvent, UnitStateAction)

 public:
  std::string eventName;

 protected:
  void OnEnter() override {
    unit()->commandFsm()->SendEvent(eventName);
    Finish();
  }
};
REFLECT(FsmCommandSendEvent) { FIELD(eventName).RefersTo(kMachineEvents); }

/// Asks the unit for a state, subject to the states' priorities.
class FsmUnitStateSendEvent : public UnitStateAction {
  REFLECTED(FsmUnitStateSendEvent, UnitStateAction)

 public:
  std::string eventName;

 protected:
  void OnEnter() override {
    unit()->FsmSendEvent(eventName);
    Finish();
  }
};
REFLECT(FsmUnitStateSendEvent) { FIELD(eventName).RefersTo(kMachineEvents); }

/// These two only find their unit.
class FsmActorCommandFinish : public UnitStateAction {
  REFLECTED(FsmActorCommandFinish, UnitStateAction)
  void OnEnter() override {
    unit();
    Finish();
  }
};
REFLECT(FsmActorCommandFinish) {}

class FsmSendActorMessage : public FsmActorCommandFinish {
  REFLECTED(FsmSendActorMessage, FsmActorCommandFinish)
};
REFLECT(FsmSendActorMessage) {}

/// Never finishes, and so keeps its state from ending by itself.
class FsmIdle : public StateAction {
  // Since it does not finish, OtherActionsDone stays false for companions beside it: a speed-up or
  // a continuous facing in the same state lasts until the state is left.
  REFLECTED(FsmIdle, StateAction)
};
REFLECT(FsmIdle) {}

}  // namespace tide
