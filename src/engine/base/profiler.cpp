/*
 * Adds up calls and seconds per span name in a window of at least a second, which closes only when
 * a span is recorded or the figures are read.
 */
#include "engine/base/profiler.h"

#include <chrono>

#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/base/workers.h"

namespace tide::Profiler {
namespace {

struct ProfilerState {
  bool enabled = false;
  double windowStart = 0;
  List<Sample> current;
  List<Sample> last;
};

/// Moves the figures of a second that has passed to `last`.
void Roll(ProfilerState& state) {
  const double now = Time::unscaledNow();
  if (now - state.windowStart < 1) return;
  // The window was left open too long to count as the last second: for one begun at 10.0, a call
  // at 11.3 publishes its figures, but a first call at 12.5 publishes an empty list.
  if (now - state.windowStart >= 2) state.current.clear();
  state.current.Sort([](const Sample& a, const Sample& b) { return a.seconds > b.seconds; });
  state.last.swap(state.current);
  state.current.clear();
  state.windowStart = now;
}

}  // namespace

// The thread is checked first so that a span on another thread does not reach the state.
bool enabled() { return Workers::IsMainThread() && RunState<ProfilerState>().enabled; }

void SetEnabled(bool enabled) { RunState<ProfilerState>().enabled = enabled; }

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void Record(std::string_view name, double seconds) {
  if (!enabled()) return;
  ProfilerState& state = RunState<ProfilerState>();
  // Must come before the search, so that this span lands in the new window.
  Roll(state);
  for (Sample& sample : state.current) {
    if (sample.name != name) continue;
    ++sample.calls;
    sample.seconds += seconds;
    return;
  }
  state.current.Add({std::string(name), 1, seconds});
}

const List<Sample>& lastSecond() {
  ProfilerState& state = RunState<ProfilerState>();
  Roll(state);
  return state.last;
}

}  // namespace tide::Profiler
