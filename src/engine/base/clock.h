#pragma once

#include "engine/base/date_time.h"
#include "engine/base/run_state.h"

namespace tide {

/// The run's clocks, moved on by the `Runtime` once a frame. Read them through `Time` and `DeviceClock`.
struct ClockState {
  float timeScale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = 0.02f;
  double time = 0;
  double unscaledTime = 0;
  double sceneLoadTime = 0;
  int frameCount = 0;
  int targetFrameRate = -1;
  /// When set, the device's clocks read this plus `unscaledTime`. Tests move it to let days pass.
  std::optional<DateTime> simulatedStart;
};

/// Engine time, in seconds. It stands still within a frame; frames still run at a scale of 0.
namespace Time {

/// The frame's length, scaled; during a fixed step, the step's length.
inline float delta() { return RunState<ClockState>().delta; }
inline float unscaledDelta() { return RunState<ClockState>().unscaledDelta; }
inline float fixedDelta() { return RunState<ClockState>().fixedDelta; }
inline void SetFixedDelta(float seconds) { RunState<ClockState>().fixedDelta = std::fmax(seconds, 0.001f); }
/// Scaled time since the run began.
inline double now() { return RunState<ClockState>().time; }
/// Real time since the run began.
inline double unscaledNow() { return RunState<ClockState>().unscaledTime; }
inline double sinceSceneLoad() { return now() - RunState<ClockState>().sceneLoadTime; }
inline int frameCount() { return RunState<ClockState>().frameCount; }
inline float scale() { return RunState<ClockState>().timeScale; }
inline void SetScale(float scale) { RunState<ClockState>().timeScale = std::fmax(scale, 0.0f); }
/// -1 when unset.
inline int targetFrameRate() { return RunState<ClockState>().targetFrameRate; }
inline void SetTargetFrameRate(int rate) { RunState<ClockState>().targetFrameRate = rate; }

}  // namespace Time

namespace DeviceClock {

DateTime UtcNow();
/// Counts on while the device sleeps and cannot be set by the player.
double SecondsSinceBoot();

}  // namespace DeviceClock
}  // namespace tide
