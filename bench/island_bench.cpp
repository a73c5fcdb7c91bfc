#include <benchmark/benchmark.h>

#include "game/mapgen/random_map_generation_manager.h"
#include "support/stage_run.h"

namespace tide {

namespace {

/// Enters a stage on a generated island, with its navigation mesh scanned or, given 1, cached.
void Island(benchmark::State& state) {
  StageRun run;
  const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
  args->stageId = "daily_survival_easy";
  args->savePoint = SavePoint::kFresh;
  args->randomSeed = 42;
  run.EnterStage(args);
  for (auto _ : state) {
    state.PauseTiming();
    run.Restart();
    if (state.range() == 0) RandomMapGenerationManager::RemoveMapPathDataFile("meadow_isle", args->randomSeed);
    state.ResumeTiming();
    run.EnterStage(args);
  }
}
BENCHMARK(Island)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tide
