#include "game/debug/tools/profiler_util.h"

namespace tide::ProfilerUtil {
namespace {

struct Sample {
  bool open = false;
};

}  // namespace

bool beginCalled() { return RunState<Sample>().open; }

void ProfilerBeginSample(std::string_view) {
  ProfilerEndSample();
  RunState<Sample>().open = true;
}

void ProfilerEndSample() { RunState<Sample>().open = false; }

}  // namespace tide::ProfilerUtil
