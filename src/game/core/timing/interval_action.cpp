/*
 * Runs timed work singly, side by side or in sequence, behind one interface that announces start
 * and stop. The end of a timer raises actionStopped, and the two composite forms listen to that
 * event on their inner actions: the sequence starts its next one from it, the parallel form checks
 * whether anything still executes. Executing actions are handed to the TimerManager to be kept,
 * while a local reference covers the body of Start and Stop.
 */
#include "game/core/timing/interval_action.h"

#include "game/core/timing/timer_manager.h"

namespace tide {
namespace {

struct InstantAction {
  Ref<TimerIntervalAction> action = MakeRef<TimerIntervalAction>(Action<>(), 0.0f);
};

// Clearing after the call means that a listener hears one event and must be added again for the
// next run.
void RaiseAndClear(Event<>& event) {
  event.SafeInvoke();
  event.Clear();
}

}  // namespace

void IIntervalAction::KeepWhileExecuting() {
  if (IsExecuting() && TimerManager::Exists()) TimerManager::Instance()->KeepWhileExecuting(RefTo(this));
}

Ref<TimerIntervalAction> TimerIntervalAction::instantAction() { return RunState<InstantAction>().action; }

TimerIntervalAction::TimerIntervalAction(Action<> work, float interval, float delay, int repeatCount)
    : TimerIntervalAction(MakeRef<Timer>()) {
  actionTimer_->SetDelay(delay);
  actionTimer_->Interval = interval;
  actionTimer_->RepeatCount = repeatCount;
  actionTimer_->TimerAction.Add(nullptr, [work] { work.SafeInvoke(); });
}

TimerIntervalAction::TimerIntervalAction(Handle<Object> owner, std::function<Task<>()> work, float interval,
                                         float delay, int repeatCount)
    : TimerIntervalAction(Action<>(owner, [work] { RunTask(work()); }), interval, delay, repeatCount) {}

TimerIntervalAction::TimerIntervalAction(Ref<Timer> timer) : actionTimer_(std::move(timer)) {
  actionTimer_->TimerComplete.Add(this, &TimerIntervalAction::OnTimerComplete);
}

void TimerIntervalAction::Start() {
  // A listener may drop the last outside reference to this action; the local one keeps the members
  // valid until the method returns.
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  if (actionTimer_->Active()) actionTimer_->Stop();
  if (actionTimer_->Delay() <= 0 && actionTimer_->Interval <= 0) {
    actionTimer_->Invoke();
    RaiseAndClear(actionStarted);
    // Completing comes last, so that listeners of the start are told before those of the end.
    actionTimer_->Complete();
    return;
  }
  actionTimer_->Start();
  KeepWhileExecuting();
  RaiseAndClear(actionStarted);
}

void TimerIntervalAction::Stop() {
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  actionTimer_->Stop();
  RaiseAndClear(actionStopped);
}

void ParallelIntervalAction::Start() {
  if (actionList.empty()) return;
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  // Works on a copy, because starting an action can run callbacks that change the list.
  for (const Ref<IIntervalAction>& inner : actionList.Copy()) {
    // Listening must come before the start, since an action without interval and delay ends inside
    // Start.
    ListenOnce(*inner);
    inner->Start();
  }
  // Has an effect only once an inner action is executing, hence after the loop.
  KeepWhileExecuting();
  actionStarted.SafeInvoke();
}

void ParallelIntervalAction::Stop() {
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  for (const Ref<IIntervalAction>& inner : actionList.Copy()) inner->Stop();
  // OnInnerStopped clears the event when it raises it, so listeners already told during the loop
  // are not called again here.
  actionStopped.SafeInvoke();
}

bool ParallelIntervalAction::IsExecuting() const {
  return actionList.Any([](const Ref<IIntervalAction>& inner) { return inner->IsExecuting(); });
}

void ParallelIntervalAction::ListenOnce(IIntervalAction& inner) {
  inner.actionStopped.Add(this, [this, inner = Handle(&inner)] {
    // The listener removes itself, so starting the same action again does not leave two of them.
    // The handle covers an inner action that no longer exists.
    if (inner) inner->actionStopped.RemoveAll(this);
    OnInnerStopped();
  });
}

void ParallelIntervalAction::OnInnerStopped() {
  if (!IsExecuting()) RaiseAndClear(actionStopped);
}

void SequenceIntervalAction::Start() {
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  Advance();
  KeepWhileExecuting();
  actionStarted.SafeInvoke();
}

void SequenceIntervalAction::Stop() {
  const Ref<IIntervalAction> keepAlive = RefTo(this);
  if (const Ref<IIntervalAction> inner = current()) {
    // The listener has to go before the inner action stops; otherwise that stop would start the
    // next action instead of ending the sequence.
    inner->actionStopped.Remove(this, &SequenceIntervalAction::Advance);
    inner->Stop();
  }
  currentRunningIndex_ = -1;
  actionStopped.SafeInvoke();
}

bool SequenceIntervalAction::IsExecuting() const {
  const Ref<IIntervalAction> inner = current();
  return inner && inner->IsExecuting();
}

// Each inner stop leads here. With two actions the index goes from -1 to 0, then 1, then 2, where
// there is no element, and Stop resets it to -1 and announces the end.
void SequenceIntervalAction::Advance() {
  ++currentRunningIndex_;
  const Ref<IIntervalAction> inner = current();
  if (!inner) return Stop();
  inner->actionStopped.Add(this, &SequenceIntervalAction::Advance);
  inner->Start();
}

}  // namespace tide
