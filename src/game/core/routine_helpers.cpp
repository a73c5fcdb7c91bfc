/*
 * Runs routines that can be stopped, restarted or delayed. `RoutineWrapper` numbers its runs:
 * starting and stopping both advance `currentRun_`, and a run whose number is no longer current
 * ends without raising its event. `InvokeDelay` puts a component on the target to carry a single
 * action, and the free functions are waits and shortcuts to it.
 */
#include "game/core/routine_helpers.h"

#include "engine/fsm/state_machine.h"

namespace tide {

void RoutineWrapper::StartRoutine() {
  StopRoutine();
  if (!owner_ || !owner_->isActiveAndEnabled()) return;
  // Read after `StopRoutine` has advanced the counter: the first start takes it from 0 to 1 and
  // runs as 1. A stop during the first step makes it 2, so the handle is stopped below rather than
  // kept.
  const int run = currentRun_;
  const Handle<RoutineWrapper> self = this;
  const RoutineHandle routine = owner_->StartRoutine(Run(run));
  // The first step may already have stopped or restarted the wrapper.
  if (self && run == currentRun_) {
    routine_ = routine;
  } else {
    routine.Stop();
  }
}

void RoutineWrapper::StopRoutine() {
  ++currentRun_;
  running_ = false;
  std::exchange(routine_, {}).Stop();
}

Routine RoutineWrapper::Run(int run) {
  running_ = true;
  co_await getEnumerator_();
  if (run != currentRun_) co_return;
  // Cleared before the event, so a handler sees the wrapper idle and may start it again.
  running_ = false;
  RoutineFinished.SafeInvoke(*this);
}

REFLECT(InvokeDelay) {}

void InvokeDelay::Invoke(Handle<SceneObject> target, Action<> action, float delay) {
  const Handle<InvokeDelay> invoker = target->AddComponent<InvokeDelay>();
  invoker->action_ = action;
  CallLater(delay, {invoker, &InvokeDelay::InvokeTarget});
}

void InvokeDelay::Invoke(Handle<SceneObject> target, Action<> action, Wait yieldInstruction) {
  const Handle<InvokeDelay> invoker = target->AddComponent<InvokeDelay>();
  invoker->action_ = action;
  invoker->StartRoutine(invoker->InvokeAfter(std::move(yieldInstruction)));
}

Routine InvokeDelay::InvokeAfter(Wait yieldInstruction) {
  co_await yieldInstruction;
  InvokeTarget();
}

void InvokeDelay::InvokeTarget() {
  action_.SafeInvoke();
  Destroy(this);
}

void InvokeActionDelay(const Component& component, Action<> action, float delay) {
  InvokeDelay::Invoke(component.object(), action, delay);
}

void InvokeActionDelay(const Component& component, Action<> action, Wait yieldInstruction) {
  InvokeDelay::Invoke(component.object(), action, std::move(yieldInstruction));
}

Routine RoutineUtil::WaitForRealSeconds(float time) {
  const double end = Time::unscaledNow() + time;
  while (Time::unscaledNow() < end) co_await NextFrame();
}

Routine WaitForSecondsUpdateRemaining(float seconds, Action<float> update) {
  while (true) {
    // Subtracted before the first report: 1 second at 0.4 a frame reports 0.6, 0.2 and -0.2, so
    // the last value can be below zero.
    seconds -= Time::delta();
    update(seconds);
    if (seconds <= 0) co_return;
    co_await NextFrame();
  }
}

Wait WaitForFsmStateFinished(Handle<StateMachine> fsm, std::string stateName) {
  return WaitUntil([fsm, stateName = std::move(stateName)] { return fsm->activeStateName() == stateName; });
}

}  // namespace tide
