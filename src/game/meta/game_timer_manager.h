#pragma once

#include "game/core/singleton.h"

namespace tide {

struct NewDayEventArgs {};
struct NewWeekEventArgs {};

/// The clock of everything that renews: raises the daily and weekly refreshes, once however many were missed, and
/// keeps named timers. Times are device seconds; the timers count real time and end with the scene.
class GameTimerManager : public Singleton<GameTimerManager> {
  REFLECTED(GameTimerManager, Singleton<GameTimerManager>)

 public:
  /// In UTC.
  static constexpr int DailyRefreshHour = 16;
  static constexpr double kDay = 86400;

  /// The device time, synchronised.
  static double Now();
  /// The first daily refresh strictly after `time`.
  static double FirstRefreshAfter(double time);

  /// A listener that fails does not keep the others from renewing.
  template <class Args>
  class RefreshEvent : public Event<GameTimerManager&, const Args&> {
   public:
    void InvokeEach(GameTimerManager& sender) const {
      const auto listeners = this->listeners_;
      if (!listeners) return;
      for (const auto& listener : *listeners) {
        Guarded([&] { detail::ActionCall<GameTimerManager&, const Args&>::Run(listener, sender, Args{}); });
      }
    }
  };

  /// During these, the last refresh time is still the previous one.
  RefreshEvent<NewDayEventArgs> NewDay;
  RefreshEvent<NewWeekEventArgs> NewWeekMission;
  RefreshEvent<NewWeekEventArgs> NewWeekDailyEvent;

  double lastDailyRefreshTime() const;
  void SetLastDailyRefreshTime(double time);
  double nextDailyRefreshTime() const { return FirstRefreshAfter(lastDailyRefreshTime()); }

  double lastDailyMissionMilestoneRewardRefreshTime() const;
  void SetLastDailyMissionMilestoneRewardRefreshTime(double time);
  /// At least a day.
  double dailyMissionMilestoneRewardResetInterval() const;
  double nextDailyMissionMilestoneRewardRefreshTime() const;

  double lastDailyEventWeeklyRefreshTime() const;
  void SetLastDailyEventWeeklyRefreshTime(double time);
  /// The next Sunday, at the clock time of the last one.
  double nextDailyEventWeeklyRefreshTime() const;

  /// Never runs `action` inside the call. Throws for a key in use unless `remove` is set.
  void AddTimer(const std::string& key, double targetTime, Action<> action, bool remove);
  void RemoveTimer(const std::string& key);
  void SimulatePause() { OnApplicationPause(false); }

 protected:
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct TimerAction {
    RoutineHandle disposable;
    std::string key;
    double targetTime = 0;
    Action<> action;
  };

  void SetTimer(TimerAction& timerAction);
  void OnTimerElapsed(const std::string& key);
  void RaiseWhenDue(const std::string& key, double dueTime, Action<> raise);
  void HandleNewDay();
  void OnNewDay();
  void HandleNewWeekMission();
  void OnNewWeekMission();
  void HandleNewWeekDailyEvent();
  void OnNewWeekDailyEvent();

  Map<std::string, TimerAction> timerDict_;
};

}  // namespace tide
