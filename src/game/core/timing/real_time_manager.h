/*
 * Reads the device's UTC clock and hands the time to listeners on each frame.
 */
#pragma once

#include "game/core/singleton.h"

namespace tide {

struct RealTimeUpdateEventArgs {
  double NowUnixTime = 0;
};

/// The wall clock, in seconds since 1970.
class RealTimeManager : public Singleton<RealTimeManager> {
  REFLECTED(RealTimeManager, Singleton<RealTimeManager>)

 public:
  /// Every frame.
  Event<RealTimeManager&, const RealTimeUpdateEventArgs&> RealTimeUpdated;

  // Reads the device on each call, so a changed date shows at once.
  double NowUnixTime() const { return ToSecondsSinceEpoch(DeviceClock::UtcNow()); }
  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

 protected:
  // One reading serves the whole event, so its listeners work with the same time.
  void OnFrame() override { RealTimeUpdated.SafeInvoke(*this, {NowUnixTime()}); }
};

}  // namespace tide
