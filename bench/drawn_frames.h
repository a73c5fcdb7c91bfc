#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/render/screenshot.h"
#include "support/test_run.h"

namespace tide {

/// Times frames that are drawn and read back as a screenshot, and reports what the last of them cost.
inline void TimeDrawnFrames(benchmark::State& state, TestRun& run) {
  Screenshot::Capture();
  for (auto _ : state) {
    run.RunFrames();
    benchmark::DoNotOptimize(Screenshot::Capture());
  }
  const FrameStats stats = Graphics::lastFrame();
  state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["calls"] = stats.drawCalls + stats.interfaceCalls;
  state.counters["interfaceCalls"] = stats.interfaceCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["shadowTriangles"] = stats.shadowTriangles;
}

}  // namespace tide
