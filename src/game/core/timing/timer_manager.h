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

  ~TimerManager() override;

 protected:
  void OnFrame() override;

 private:
  void ApplyPendingChanges();
  /// A timer waiting to be taken off the list is inactive, since whatever queues it switches it off and a start takes
  /// it off the queue; so an active one is not looked for.
  static bool IsPendingRemoval(const ITimer& timer) { return !timer.Active() && timer.marks_.leaving; }
  void QueueRemoval(const Ref<ITimer>& timer);
  void UpdateTimer(const Ref<ITimer>& timer, float deltaTime);
  void LogTimer(std::string_view prefix, const ITimer& timer) const;

  /// In the order in which they are advanced. A timer listed here or in `pendingAdd_` is marked with this manager, and
  /// one marked to leave is in `pendingRemove_` (which may also hold a timer started again since, no longer marked), so
  /// that a start or a stop asks no set and allocates nothing.
  List<Ref<ITimer>> timerList_;
  List<Ref<ITimer>> pendingAdd_;
  List<Ref<ITimer>> pendingRemove_;
  /// Those of `pendingRemove_` that leave at this frame, and the table that the walk taking them off asks; both are
  /// kept for their room.
  List<const ITimer*> leavingNow_;
  std::vector<const ITimer*> leavingTable_;
  List<Ref<IIntervalAction>> executingActions_;
  /// The same actions, for the same reason.
  Set<Ref<IIntervalAction>> executing_;
};

}  // namespace tide
