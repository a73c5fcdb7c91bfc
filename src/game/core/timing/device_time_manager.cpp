/*
 * Keeps a clock in the player's profile by adding the boot time passed since the last
 * synchronisation, and credits stamina by it. It synchronises on the first frame, on return from a
 * pause and on each query. The recovery routine sleeps until the next credit is due, ends when
 * there is nothing to recover, and is started again when the stamina property changes.
 */
#include "game/core/timing/device_time_manager.h"

#include "game/core/property_changing_notifier.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "platform/device.h"

namespace tide {
namespace {

PlayerSaveData& Profile() { return *PlayerSaveManager::Instance()->playerSave(); }

const GeneralConfig& Settings() { return *GameConfigManager::Instance()->generalConfig(); }

}  // namespace

REFLECT(DeviceTimeManager) {}

double DeviceTimeManager::GetTimeSinceBootInSeconds() {
  return static_cast<double>(Device::Current().millisecondsSinceBoot() / 1000);
}

void DeviceTimeManager::OnFirstFrame() {
  SyncDeviceTime();
  PropertyChangingNotifier::Instance()->ListenToPropertyPersistent<int>(
      PlayerSaveManager::Instance(), "Stamina", {this, &DeviceTimeManager::RestartStaminaRoutine});
  staminaRoutine_ = RoutineWrapper(this, [this] { return RecoverStamina(); });
  RestartStaminaRoutine();
}

void DeviceTimeManager::OnApplicationPause(bool paused) {
  if (!paused) SyncDeviceTime();
}

void DeviceTimeManager::SyncDeviceTime() {
  DeviceTimeData& clock = Profile().gameTimeData;
  const double previousBootTime = std::exchange(clock.timeSinceBoot, GetTimeSinceBootInSeconds());
  // The boot clock begins again after a restart, so a reading below the stored one reveals it.
  // From 5000 to 5600 the game clock gains 600 seconds; from 5000 to 40 it takes the wall clock.
  const bool rebooted = previousBootTime > clock.timeSinceBoot;
  if (clock.deviceTime <= 0 || rebooted) {
    clock.deviceTime = s_now();
  } else {
    clock.deviceTime += clock.timeSinceBoot - previousBootTime;
  }
  // The time counted by frames is now part of deviceTime, and deviceTimeUnsync() would add it
  // twice if it stayed.
  timeSinceDeviceTimeSync_ = 0;
  BringBackWhatIsAheadOf(clock.deviceTime);
}

/// After a start with the clock ahead, and the clock set right again, what was noted at the wrong time would lie in the
/// future and lock stamina and the refreshes out for as long as the clock was ahead. It counts from now instead: the
/// player gains nothing, and loses nothing.
void DeviceTimeManager::BringBackWhatIsAheadOf(double now) {
  PlayerSaveData& save = Profile();
  for (double* time :
       {&save.staminaLastRecoverTime, &save.dailyRefreshTime, &save.dailyMissionMilestoneRewardRefreshTime,
        &save.weeklyMissionRefreshTime, &save.dailyEventWeeklyRefreshTime, &save.dailyRewardRefreshTime}) {
    *time = std::min(*time, now);
  }
  for (auto& [track, reward] : save.dailyRewardData) reward.refreshTime = std::min(reward.refreshTime, now);
}

double DeviceTimeManager::QueryDeviceTimeInSecond() {
  SyncDeviceTime();
  return deviceTime();
}

double DeviceTimeManager::deviceTime() const { return Profile().gameTimeData.deviceTime; }

bool DeviceTimeManager::CheckRecoverStamina() {
  const int period = Settings().staminaRecovery;
  // A period of 0 or less must leave here, as it is the divisor below. The result false also ends
  // the recovery routine.
  if (Profile().stamina >= Settings().defaultMaxStamina || period <= 0) return false;
  const double now = QueryDeviceTimeInSecond();
  // Without an earlier credit, counting starts now, so this first check grants nothing.
  if (Profile().staminaLastRecoverTime <= 0) Profile().staminaLastRecoverTime = now;
  const int amount = FloorToInt((now - Profile().staminaLastRecoverTime) / period);
  if (amount >= 1) {
    PlayerSaveManager::Instance()->RecoverStamina(amount, true);
    // Moves on by whole periods only, so that the remainder counts towards the next credit: with a
    // period of 300 and 750 seconds passed, 2 are credited, the mark moves by 600 and 150 seconds
    // remain.
    Profile().staminaLastRecoverTime += static_cast<double>(period) * amount;
  }
  return true;
}

Routine DeviceTimeManager::RecoverStamina() {
  co_await NextFrame();
  while (CheckRecoverStamina()) {
    const double period = Settings().staminaRecovery;
    // The check has just synchronised, so deviceTime() is current. With 150 of 300 seconds passed,
    // the wait is the other 150.
    co_await WaitRealSeconds(std::min(period, Profile().staminaLastRecoverTime + period - deviceTime()));
  }
}

}  // namespace tide
