#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// One side's units in rows facing the other side across the middle of the test stage, a quarter of them ranged.
void RaiseArmy(StageRun& run, int team, int count) {
  const float side = team == 0 ? -1.0f : 1.0f;
  const int perRow = 20;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const Vec3 place{side * (3.0f + row * 1.3f), 0, (i % perRow - perRow / 2) * 1.3f};
    run.SpawnEntity(i % 4 == 3 ? "toad" : "wolf", place, team);
  }
}

/// Heals whoever is about to fall, so that the fight goes on at the same size.
void KeepAlive() {
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetEntities({})) {
    const Handle<HitPoint> hp = entity->hitPoint();
    if (hp && !entity->isDead() && hp->value() < hp->maxValue() * 0.6f) hp->Reset();
  }
}

/// The frame below which 99 of every 100 fall, in milliseconds.
double SlowestPercent(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  const auto rank = seconds.begin() + static_cast<std::ptrdiff_t>((seconds.size() - 1) * 99 / 100);
  std::nth_element(seconds.begin(), rank, seconds.end());
  return *rank * 1000;
}

/// A timed frame of the melee, apart so that a profiler can count the timed frames alone
/// (`valgrind --tool=callgrind --toggle-collect='*MeleeFrame*'`).
[[gnu::noinline]] void MeleeFrame(StageRun& run) { run.RunFrames(); }

void Melee(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  StageRun run;
  RaiseArmy(run, 0, ToInt(state.range() / 2));
  RaiseArmy(run, 1, ToInt(state.range() / 2));
  run.Advance(3);
  std::vector<double> frames;
  int frame = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    MeleeFrame(run);
    frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (++frame % 10 == 0) {
      state.PauseTiming();
      KeepAlive();
      state.ResumeTiming();
    }
  }
  state.counters["units"] = static_cast<double>(EntityManager::Instance()->GetEntities({}).count());
  state.counters["p99_ms"] = SlowestPercent(std::move(frames));
}
BENCHMARK(Melee)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
// The same 120 frames in every run, for counting instructions: two builds then count the same fight.
BENCHMARK(Melee)->Arg(200)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(Melee)->Arg(800)->Iterations(120)->Unit(benchmark::kMillisecond);
// About the stretch that the timer takes at 800 units, where the ranks behind the front close in and walk.
BENCHMARK(Melee)->Arg(200)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Melee)->Arg(800)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// The test stage covered with resources, and the squad of Gull Cove at rest by its camp.
void PlaceResources(StageRun& run, int count) {
  static constexpr std::array kRows{"oak", "rock", "berry_bush", "driftwood", "loose_stones"};
  const int perRow = 50;
  for (int i = 0; i < count; ++i) {
    const Vec3 place{(i % perRow - perRow / 2) * 1.5f, 0, (i / perRow - 20) * 1.5f + 0.7f};
    run.SpawnEntity(kRows[i % kRows.size()], place);
  }
}

void IdleIsland(benchmark::State& state) {
  StageRun run;
  PlaceResources(run, ToInt(state.range()));
  for (const char* hero : {"forager", "woodcutter", "fisher", "cook"}) run.SpawnEntity(hero, {0, 0, -35});
  run.Advance(3);
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(IdleIsland)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The main thread's share of an autosave: the records are gathered and written out, the file goes to a worker.
void Autosave(benchmark::State& state) {
  StageRun run;
  PlaceResources(run, ToInt(state.range()));
  run.Advance(1);
  for (auto _ : state) {
    StageSaveManager::Instance()->CreateSavePoint(SavePoint::kRunning, true);
    state.PauseTiming();
    run.RunFrames();
    state.ResumeTiming();
  }
}
BENCHMARK(Autosave)->Arg(1000)->Unit(benchmark::kMillisecond);

/// From the start of the stage's load to its first frame of play. The run that saved quits, and the next starts up as
/// far as the title would, outside the timing.
void Resume(benchmark::State& state) {
  StageRun run;
  PlaceResources(run, ToInt(state.range()));
  run.Advance(1);
  run.SaveStage();
  const std::string stageId = StageStateManager::Instance()->currentStage->id;
  for (auto _ : state) {
    state.PauseTiming();
    StageSaveManager::Instance()->enableSaveLoad = false;
    run.Restart();
    PrepareGameData(run);
    // The game reads the profile as it starts, long before the player taps to go on with the stage.
    PlayerSaveManager::Instance();
    state.ResumeTiming();
    run.EnterStage(stageId, SavePoint::kRunning);
  }
}
BENCHMARK(Resume)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
