#pragma once

#include "game/core/routine_helpers.h"
#include "game/core/singleton.h"

namespace tide {

/// The game's calendar, in seconds since 1970. It follows the boot clock and takes the wall clock only at first
/// and after a reboot, so setting the device's date gains nothing. Also recovers stamina. Lasts the run.
class DeviceTimeManager : public Singleton<DeviceTimeManager> {
  REFLECTED(DeviceTimeManager, Singleton<DeviceTimeManager>)

 public:
  static constexpr DateTime UnixEpoch = DateTime::unixEpoch;

  /// The wall clock.
  static double s_now() { return ToSecondsSinceEpoch(DeviceClock::UtcNow()); }
  static double GetTimeSinceBootInSeconds();

  void SyncDeviceTime();
  /// Synchronises first.
  double QueryDeviceTimeInSecond();
  /// As of the last synchronisation.
  double deviceTime() const;
  /// Advances smoothly between synchronisations, for countdowns.
  double deviceTimeUnsync() const { return deviceTime() + timeSinceDeviceTimeSync_; }

  /// Credits the stamina earned since the last credit. False if there is none to recover.
  bool CheckRecoverStamina();

 protected:
  void SingletonInitialize() override { Scenes::MakePersistent(object()); }
  void OnFirstFrame() override;
  void OnFrame() override { timeSinceDeviceTimeSync_ += Time::unscaledDelta(); }
  void OnApplicationPause(bool paused) override;

 private:
  void BringBackWhatIsAheadOf(double now);
  void RestartStaminaRoutine() { staminaRoutine_.StartRoutine(); }
  Routine RecoverStamina();

  double timeSinceDeviceTimeSync_ = 0;
  RoutineWrapper staminaRoutine_;
};

}  // namespace tide
