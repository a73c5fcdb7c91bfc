/*
 * Times navigation and physics at a crowded island's scale: frames of roaming agents, sphere
 * overlaps among capsules, a full scan, and the switching of a single cut. MakeIsland puts the
 * floor, rocks and cuts down before it scans, and the benchmarks that walk on or change the mesh
 * call it ahead of their loops.
 */
#include <benchmark/benchmark.h>

#include "engine/nav/avoidance_agent.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/physics.h"
#include "support/nav_scene.h"
#include "support/test_run.h"

namespace tide {
namespace {

Vec3 AnyPoint(float reach) { return {Random::Range(-reach, reach), 0, Random::Range(-reach, reach)}; }

/// 200 units square, with 300 rocks and 500 cuts.
Handle<Pathfinder> MakeIsland(TestRun& run) {
  PlaceFloor(200);
  for (int i = 0; i < 300; ++i)
    PlaceBox("Obstacle", AnyPoint(100), {3, 2, 2})->object()->SetEulerAngles({0, i * 7.0f, 0});
  for (int i = 0; i < 500; ++i) PlaceCut(AnyPoint(100), {1, 1});
  const Handle<Pathfinder> finder = run.Spawn<Pathfinder>();
  finder->Scan();
  return finder;
}

/// Walks on to another place whenever it arrives.
class Roamer : public NavAgent {
  REFLECTED(Roamer, NavAgent)

 protected:
  // No target has been reached yet at the first frame; this borrows the arrival's handling to
  // choose the first destination.
  void OnFirstFrame() override { OnTargetReached(); }
  void OnTargetReached() override { destination = AnyPoint(30); }
};

REFLECT(Roamer) {}

void AvoidingAgentsFrame(benchmark::State& state) {
  TestRun run;
  MakeIsland(run);
  for (int i = 0; i < 200; ++i) {
    const Handle<SceneObject> object = run.Spawn<AvoidanceAgent>()->object();
    // A random point can fall inside a rock or a cut, so each agent starts from the nearest
    // position on the mesh.
    object->SetPosition(Navigation::FindNearest(AnyPoint(30))->position);
    object->AddComponent<Roamer>();
  }
  run.Advance(2);
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(AvoidingAgentsFrame)->Unit(benchmark::kMillisecond);

void SphereOverlap(benchmark::State& state) {
  TestRun run;
  for (int i = 0; i < 2000; ++i) run.Spawn<CapsuleCollider>()->object()->SetPosition(AnyPoint(100));
  std::array<Handle<Collider>, 100> buffer;
  run.Advance(0.1);
  // A new centre is drawn for each pass, so the time includes two random draws besides the
  // overlap.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphere(AnyPoint(100), 8, buffer));
}
BENCHMARK(SphereOverlap)->Unit(benchmark::kMicrosecond);

void IslandScan(benchmark::State& state) {
  TestRun run;
  const Handle<Pathfinder> finder = MakeIsland(run);
  for (auto _ : state) finder->Scan();
}
BENCHMARK(IslandScan)->Unit(benchmark::kMillisecond);

void OneCut(benchmark::State& state) {
  TestRun run;
  MakeIsland(run);
  // On the corner of four tiles.
  const Handle<NavMeshCut> cut = PlaceCut({}, {3, 3});
  for (auto _ : state) {
    // Passes alternate between switching the cut off and on, so the time is a mean of both
    // directions.
    cut->SetEnabled(!cut->enabled());
    Navigation::FlushCuts();
  }
}
BENCHMARK(OneCut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
