#include "game/debug/tools/profiler_util.h"

#include "engine/base/profiler.h"

namespace tide::ProfilerUtil {
namespace {

/// One sample at a time: a new one ends the one still open.
struct Sample {
  bool open = false;
  std::string name;
  double start = 0;
};

}  // namespace

bool beginCalled() { return RunState<Sample>().open; }

void ProfilerBeginSample(std::string_view name) {
  ProfilerEndSample();
  Sample& sample = RunState<Sample>();
  sample.open = true;
  if (!Profiler::enabled()) return;
  sample.name = name;
  sample.start = Profiler::Now();
}

void ProfilerEndSample() {
  Sample& sample = RunState<Sample>();
  if (!std::exchange(sample.open, false) || sample.name.empty()) return;
  Profiler::Record(sample.name, Profiler::Now() - sample.start);
  sample.name.clear();
}

}  // namespace tide::ProfilerUtil
