#pragma once

#include "game/core/timing/timer.h"

namespace tide {

/// Timed work that announces its start and its end. Made with `MakeRef`; once started it runs to its end
/// whether or not anyone keeps it.
class IIntervalAction : public Object {
 public:
  Event<> actionStarted;
  Event<> actionStopped;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsExecuting() const = 0;

 protected:
  void KeepWhileExecuting();
};

/// Work on a timer. Listeners of `actionStarted` hear one start; those of `actionStopped` stay until `Stop`.
class TimerIntervalAction : public IIntervalAction {
 public:
  /// The shared step that does nothing and ends as soon as it starts.
  static Ref<TimerIntervalAction> instantAction();

  /// With neither interval nor delay, the work is done inside `Start`.
  TimerIntervalAction(Action<> work, float interval, float delay = 0, int repeatCount = 0);
  /// Each firing starts the task that `work` makes, while `owner` exists, and does not wait for it.
  TimerIntervalAction(Handle<Object> owner, std::function<Task<>()> work, float interval, float delay = 0,
                      int repeatCount = 0);
  explicit TimerIntervalAction(Ref<Timer> timer);

  const Ref<Timer>& ActionTimer() const { return actionTimer_; }

  void Start() override;
  void Stop() override;
  bool IsExecuting() const override { return actionTimer_ && actionTimer_->Active(); }

 private:
  void OnTimerComplete() { actionStopped.SafeInvoke(); }

  Ref<Timer> actionTimer_;
};

/// Runs its actions together, and ends when none of them is executing.
class ParallelIntervalAction : public IIntervalAction {
 public:
  explicit ParallelIntervalAction(List<Ref<IIntervalAction>> actions = {}) : actionList(std::move(actions)) {}

  List<Ref<IIntervalAction>> actionList;

  void Start() override;
  void Stop() override;
  bool IsExecuting() const override;

 private:
  void ListenOnce(IIntervalAction& inner);
  void OnInnerStopped();
};

/// Runs its actions one after another. Starting it while it runs skips ahead.
class SequenceIntervalAction : public IIntervalAction {
 public:
  explicit SequenceIntervalAction(List<Ref<IIntervalAction>> actions = {}) : actionList(std::move(actions)) {}

  List<Ref<IIntervalAction>> actionList;

  /// -1 while idle.
  int currentRunningIndex() const { return currentRunningIndex_; }

  void Start() override;
  void Stop() override;
  bool IsExecuting() const override;

 private:
  Ref<IIntervalAction> current() const { return actionList.ElementAtSafe(currentRunningIndex_); }
  void Advance();

  int currentRunningIndex_ = -1;
};

}  // namespace tide
