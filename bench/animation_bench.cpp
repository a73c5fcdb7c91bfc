#include <benchmark/benchmark.h>

#include "engine/anim/clip_player.h"
#include "support/test_run.h"

namespace tide {
namespace {

/// A frame of 200 walking figures that nobody sees (0), or whose parts must move all the same (1).
void WalkingFigures(benchmark::State& state) {
  TestRun run;
  for (int i = 0; i < 200; ++i) {
    const auto player = Instantiate(Assets::LoadTemplate("look/woodcutter"))->AddComponent<ClipPlayer>();
    player->clips = {Assets::Load<ClipSet>("clips/biped")};
    if (state.range() == 1) player->cullingType = AnimationCullingType::AlwaysAnimate;
    player->Play("walk");
  }
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(WalkingFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
