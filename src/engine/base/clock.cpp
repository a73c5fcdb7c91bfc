/*
 * Reads the device's clocks in ticks of 100 ns, or, when a simulated start is set, derives both
 * from it and the run's unscaled time.
 */
#include "engine/base/clock.h"

#include <ctime>

namespace tide::DeviceClock {
namespace {

TimeSpan ReadClock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return {now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100};
}

}  // namespace

DateTime UtcNow() {
  const ClockState& clock = RunState<ClockState>();
  return clock.simulatedStart ? clock.simulatedStart->AddSeconds(clock.unscaledTime)
                              : DateTime::unixEpoch + ReadClock(CLOCK_REALTIME);
}

double SecondsSinceBoot() {
  // When simulated, this counts from 1970 and not from a boot, and moves in step with UtcNow.
  return RunState<ClockState>().simulatedStart ? ToSecondsSinceEpoch(UtcNow())
                                               : ReadClock(CLOCK_BOOTTIME).totalSeconds();
}

}  // namespace tide::DeviceClock
