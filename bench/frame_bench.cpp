/*
 * Times whole frames with no spawned objects and with 10,000 that carry an empty component; the
 * difference is what idle objects cost.
 */
#include <benchmark/benchmark.h>

#include "support/test_run.h"

namespace tide {
namespace {

class Ornament : public Component {
  REFLECTED(Ornament, Component)
};

REFLECT(Ornament) {}

void IdleObjects(benchmark::State& state) {
  TestRun run;
  for (int i = 0; i < state.range(0); ++i) run.Spawn<Ornament>();
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
