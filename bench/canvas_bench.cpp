#include <benchmark/benchmark.h>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "support/test_run.h"

namespace tide {
namespace {

/// 500 cells of four objects each, in a scrolling grid.
void UnchangedCanvas(benchmark::State& state) {
  TestRun run;
  const Handle<SceneObject> canvas = Instantiate(Assets::LoadTemplate("ui/kit/canvas"));
  const Handle<ScrollView> grid = Instantiate(Assets::LoadTemplate<ScrollView>("ui/kit/scroll_grid"), canvas);
  for (int i = 0; i < 500; ++i) {
    // Every cell shows its selection frame, so that all four of its objects are on show.
    Instantiate(Assets::LoadTemplate("ui/kit/cell"), grid->content->object())->Find("Selected")->SetActive(true);
  }
  run.RunFrames(2);
  const int rebuilds = Layout::rebuildCount();
  for (auto _ : state) run.RunFrames();
  // Nothing changed, so nothing should have been laid out again.
  state.counters["layout rebuilds"] = Layout::rebuildCount() - rebuilds;
  state.counters["elements"] = grid->content->GetComponentsInChildren<RectTransform>().count() - 1;
}
BENCHMARK(UnchangedCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tide
