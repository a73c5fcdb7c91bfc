#pragma once

#include <thread>

#include "support/test_run.h"

namespace tide {

/// For answers that come from other threads in real time: runs frames no faster than the clock shows them, until
/// `condition` holds. False if it does not within `seconds` of real time.
[[nodiscard]] inline bool RunFramesUntil(TestRun& run, const std::function<bool()>& condition, double seconds = 10) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Runtime::kHeadlessFrame));
  for (int frames = 0; !condition(); ++frames) {
    if (Clock::now() - start > std::chrono::duration<double>(seconds)) return false;
    std::this_thread::sleep_until(start + frame * frames);
    run.RunFrames();
  }
  return true;
}

/// Runs frames for that many seconds of real time, for answers that should not come.
inline void RunFramesFor(TestRun& run, double seconds) {
  (void)RunFramesUntil(run, [] { return false; }, seconds);
}

}  // namespace tide
