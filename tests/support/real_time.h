#pragma once

#include <thread>

#include "support/test_run.h"

namespace tide {

/// For answers that come from other threads in real time: runs frames a millisecond apart until `condition` holds.
/// False if it does not within `seconds` of real time.
[[nodiscard]] inline bool RunFramesUntil(TestRun& run, const std::function<bool()>& condition, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    run.RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// Runs frames for that many seconds of real time, for answers that should not come.
inline void RunFramesFor(TestRun& run, double seconds) {
  (void)RunFramesUntil(run, [] { return false; }, seconds);
}

}  // namespace tide
