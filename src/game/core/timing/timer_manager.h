#pragma once

#include "game/core/singleton.h"
#include "game/core/timing/timer.h"

namespace tide {

class IIntervalAction;

/// Advances the scene's timers once a frame. Starts and stops are queued, so an action may start and stop timers.
class TimerManager : public Singleton<TimerManager> {
  REFLECTED(TimerManager, Singleton<TimerManager>)

 public:
  /// Writes a line for each start, stop and completion.
  bool log = false;

  void StartTimer(const Ref<ITimer>& timer);
  void StopTimer(const Ref<ITimer>& timer);
  bool IsTimerActive(const Ref<ITimer>& timer) const { return timer && timer->Active(); }
  void StopAllTimers();

  /// Lets an action that nobody else holds run to its end.
  void KeepWhileExecuting(const Ref<IIntervalAction>& action);

 protected:
  void OnFrame() override;

 private:
  void ApplyPendingChanges();
  /// A timer waiting to be taken off the list is inactive, since whatever queues it switches it off and a start takes
  /// it off the queue; so an active one is not looked for.
  bool IsPendingRemoval(const ITimer& timer, const Ref<ITimer>& ref) const {
    return !timer.Active() && pendingRemove_.Contains(ref);
  }
  void UpdateTimer(const Ref<ITimer>& timer, float deltaTime);
  void LogTimer(std::string_view prefix, const ITimer& timer) const;

  /// In the order in which they are advanced.
  List<Ref<ITimer>> timerList_;
  /// The same timers, so that a start asks whether one is listed without walking a list as long as the crowd.
  Set<Ref<ITimer>> listed_;
  List<Ref<ITimer>> pendingAdd_;
  Set<Ref<ITimer>> pendingRemove_;
  List<Ref<IIntervalAction>> executingActions_;
  /// The same actions, for the same reason.
  Set<Ref<IIntervalAction>> executing_;
};

}  // namespace tide
