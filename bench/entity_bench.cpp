/*
 * Times three uses of a stage crowded with rocks: spawning an entity that waits in its pool,
 * asking for the entities near a point, and asking for those of one team. Each benchmark fills its
 * own stage before its loop.
 */
#include <benchmark/benchmark.h>

#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// A stage with that many rocks on a grid.
void Populate(StageRun& run, int count) {
  // Columns come from i % 45 and rows from i / 45, 1.7 units apart: rock 100 is in column 10 and
  // row 2, at (-12, 0, -20) * 1.7 = (-20.4, 0, -34).
  for (int i = 0; i < count; ++i) run.SpawnEntity("test_rock", Vec3(i % 45 - 22, 0, i / 45 - 22) * 1.7f);
  run.Advance(1.5);
}

void CreatePooledEntity(benchmark::State& state) {
  StageRun run;
  Populate(run, state.range());
  const Handle<Entity> pooled = run.SpawnEntity("test_sentry");
  pooled->DisappearDirectly(false);
  for (auto _ : state) {
    const Handle<Entity> entity = run.SpawnEntity("test_sentry");
    state.PauseTiming();
    // Getting the very entity that was put away shows that the pool was used; a new one would mean
    // timing its construction.
    if (entity != pooled) state.SkipWithError("The entity did not come from its pool");
    entity->DisappearDirectly(false);
    state.ResumeTiming();
  }
}
BENCHMARK(CreatePooledEntity)->Arg(2000)->Unit(benchmark::kMicrosecond);

void QueryNearby(benchmark::State& state) {
  StageRun run;
  Populate(run, state.range());
  for (auto _ : state) benchmark::DoNotOptimize(GameUtils::QueryEntityNearby({}, 6));
}
BENCHMARK(QueryNearby)->Arg(2000)->Unit(benchmark::kMicrosecond);

void QueryByTeam(benchmark::State& state) {
  StageRun run;
  Populate(run, state.range());
  for (auto _ : state) benchmark::DoNotOptimize(EntityManager::Instance()->GetEntities({.team = 0}));
}
BENCHMARK(QueryByTeam)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
