#include <benchmark/benchmark.h>

#include "engine/ui/controls/scroll_view.h"
#include "support/test_run.h"

namespace tide {
namespace {

/// 500 cells of four objects each, in a scrolling grid.
void UnchangedCanvas(benchmark::State& state) {
  TestRun run;
  const Handle<SceneObject> canvas = Instantiate(Assets::LoadTemplate("ui/kit/canvas"));
  const Handle<ScrollView> grid = Instantiate(Assets::LoadTemplate<ScrollView>("ui/kit/scroll_grid"), canvas);
  for (int i = 0; i < 500; ++i) Instantiate(Assets::LoadTemplate("ui/kit/cell"), grid->content->object());
  run.RunFrames(2);
  for (auto _ : state) run.RunFrames();
}
BENCHMARK(UnchangedCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
