/*
 * Raises the daily refresh and the two weekly ones, and runs named timers that fire once. Each
 * refresh has a due time worked out from its last time in the player save. When due, it calls the
 * listeners, stores the present time and checks again, which sets a timer for the next round; that
 * timer's action is the same raising method. The first frame starts all three rounds, and a return
 * from a pause synchronises the clock and sets the pending timers anew.
 */
#include "game/meta/game_timer_manager.h"

#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(GameTimerManager) {}

namespace {

PlayerSaveData& Profile() { return *PlayerSaveManager::Instance()->playerSave(); }

}  // namespace

double GameTimerManager::Now() { return DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }

// Counts whole days from one refresh hour to the next. With the refresh at 57600 seconds into the
// day, a time of 57599 gives 57600, while 57600 itself gives 144000, a day later.
double GameTimerManager::FirstRefreshAfter(double time) {
  constexpr double kRefreshTime = DailyRefreshHour * 3600;
  return std::floor((time + kDay - kRefreshTime) / kDay) * kDay + kRefreshTime;
}

double GameTimerManager::lastDailyRefreshTime() const { return Profile().dailyRefreshTime; }

void GameTimerManager::SetLastDailyRefreshTime(double time) { Profile().dailyRefreshTime = time; }

double GameTimerManager::lastDailyMissionMilestoneRewardRefreshTime() const {
  return Profile().dailyMissionMilestoneRewardRefreshTime;
}

void GameTimerManager::SetLastDailyMissionMilestoneRewardRefreshTime(double time) {
  Profile().dailyMissionMilestoneRewardRefreshTime = time;
}

double GameTimerManager::dailyMissionMilestoneRewardResetInterval() const {
  // A shorter one would be due again the moment it was raised.
  return std::fmax(GameConfigManager::Instance()->generalConfig()->dailyMissionMilestoneRewardResetInterval, kDay);
}

// The first refresh after the last reset already accounts for one day of the interval, hence the
// day taken off. With an interval of 7 days, a reset on Monday at 18:00 UTC gives Tuesday 16:00
// plus 6 days, which is Monday 16:00.
double GameTimerManager::nextDailyMissionMilestoneRewardRefreshTime() const {
  return FirstRefreshAfter(lastDailyMissionMilestoneRewardRefreshTime()) + dailyMissionMilestoneRewardResetInterval() -
         kDay;
}

double GameTimerManager::lastDailyEventWeeklyRefreshTime() const { return Profile().dailyEventWeeklyRefreshTime; }

void GameTimerManager::SetLastDailyEventWeeklyRefreshTime(double time) { Profile().dailyEventWeeklyRefreshTime = time; }

double GameTimerManager::nextDailyEventWeeklyRefreshTime() const {
  const double last = lastDailyEventWeeklyRefreshTime();
  // Sunday is 0, so a refresh on a Wednesday, 3, is followed by one 4 days later, and a refresh on
  // a Sunday by one 7 days later.
  return last + (7 - static_cast<int>(ToDateTime(last).dayOfWeek())) * kDay;
}

void GameTimerManager::OnFirstFrame() {
  HandleNewDay();
  HandleNewWeekMission();
  HandleNewWeekDailyEvent();
}

void GameTimerManager::OnApplicationPause(bool paused) {
  if (paused) return;
  DeviceTimeManager::Instance()->SyncDeviceTime();
  // The waits were measured from the clock before it was synchronised, so each is measured again
  // from its target time.
  for (auto& [key, timerAction] : timerDict_) SetTimer(timerAction);
}

void GameTimerManager::AddTimer(const std::string& key, double targetTime, Action<> action, bool remove) {
  if (remove) RemoveTimer(key);
  if (!timerDict_.TryAdd(key, {{}, key, targetTime, action})) throw Error("There is a timer named " + key + " already");
  SetTimer(timerDict_.At(key));
}

// AddTimer with `remove` set also comes here for a key not in use.
void GameTimerManager::RemoveTimer(const std::string& key) {
  timerDict_.Get(key).disposable.Stop();
  timerDict_.Remove(key);
}

void GameTimerManager::SetTimer(TimerAction& timerAction) {
  timerAction.disposable.Stop();
  timerAction.disposable = CallLaterRealtime(timerAction.targetTime - DeviceTimeManager::Instance()->deviceTime(),
                                             {this, [this, key = timerAction.key] { OnTimerElapsed(key); }});
}

void GameTimerManager::OnTimerElapsed(const std::string& key) {
  TimerAction& timerAction = timerDict_.At(key);
  // The device clock moves in whole seconds, and may still be short of the target.
  if (Now() < timerAction.targetTime) return SetTimer(timerAction);
  // Copied because the removal ends the entry that `timerAction` refers to. The removal comes
  // before the call because the action may add a timer under the same key, which would otherwise
  // be removed in its place.
  const Action<> action = timerAction.action;
  timerDict_.Remove(key);
  action.SafeInvoke();
}

void GameTimerManager::RaiseWhenDue(const std::string& key, double dueTime, Action<> raise) {
  // A refresh that is already due is raised inside this call; only a later one gets a timer.
  Now() >= dueTime ? raise() : AddTimer(key, dueTime, raise, true);
}

void GameTimerManager::HandleNewDay() {
  RaiseWhenDue("NewDay", nextDailyRefreshTime(), {this, &GameTimerManager::OnNewDay});
}

void GameTimerManager::OnNewDay() {
  NewDay.InvokeEach(*this);
  // The present time is stored, not that of the refresh missed, so five days away bring one
  // refresh. It must be stored before the check below, which would otherwise find the same refresh
  // due and raise it again without end.
  SetLastDailyRefreshTime(Now());
  HandleNewDay();
}

void GameTimerManager::HandleNewWeekMission() {
  RaiseWhenDue("NewWeekMission", nextDailyMissionMilestoneRewardRefreshTime(),
               {this, &GameTimerManager::OnNewWeekMission});
}

void GameTimerManager::OnNewWeekMission() {
  NewWeekMission.InvokeEach(*this);
  // The interval is at least a day, so the next due time is now in the future and the check below
  // sets a timer.
  SetLastDailyMissionMilestoneRewardRefreshTime(Now());
  HandleNewWeekMission();
}

void GameTimerManager::HandleNewWeekDailyEvent() {
  RaiseWhenDue("NewWeekDailyEvent", nextDailyEventWeeklyRefreshTime(), {this, &GameTimerManager::OnNewWeekDailyEvent});
}

void GameTimerManager::OnNewWeekDailyEvent() {
  NewWeekDailyEvent.InvokeEach(*this);
  // Even from a Saturday, 6, the next due time is a full day ahead, so the check below does not
  // raise this again at once.
  SetLastDailyEventWeeklyRefreshTime(Now());
  HandleNewWeekDailyEvent();
}

}  // namespace tide
