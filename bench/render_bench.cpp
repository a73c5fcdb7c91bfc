#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "support/test_run.h"

namespace tide {
namespace {

/// Puts `count` copies of the models, in turn, on ground that the camera sees.
List<Handle<SceneObject>> Populate(const List<std::string>& models, int count, RandomGenerator& random) {
  List<Handle<SceneObject>> placed;
  for (int i = 0; i < count; ++i) {
    const Ray ray = Camera::main()->ViewportPointToRay({random.Range(0.03f, 0.97f), random.Range(0.03f, 0.97f)});
    placed.Add(Instantiate(Assets::LoadTemplate("models/" + models[i % models.count()]),
                           ray.GetPoint(*Plane().Raycast(ray)), Quat::Euler(0, random.Value() * 360, 0)));
  }
  return placed;
}

void AddWalkers(const List<std::string>& models, const std::string& clips, int count, RandomGenerator& random) {
  for (Handle<SceneObject> figure : Populate(models, count, random)) {
    const Handle<ClipPlayer> player = figure->AddComponent<ClipPlayer>();
    player->clips = {Assets::Load<ClipSet>(clips)};
    player->Play("walk");
  }
}

/// The look scene with 300 more props and 30 more walking figures at 1280x720, read-back included. One sample for
/// each pixel is what a window drawn by the processor gets.
void CrowdedView(benchmark::State& state, const char* scene, int samples) {
  TestRun run;
  run.options.screenshots = true;
  run.Restart();
  run.LoadScene(scene);
  Quality::SetAntiAliasing(samples);
  RandomGenerator random(1);
  const List<Handle<SceneObject>> placed =
      Populate({"nature/oak", "nature/pine", "nature/rock", "nature/bush", "nature/iron_ore", "nature/stump",
                "nature/berry_bush", "nature/boulder", "nature/fern", "camp/fence"},
               300, random);
  AddWalkers({"heroes/scout", "heroes/warden", "creatures/bogling", "creatures/golem"}, "clips/biped", 12, random);
  AddWalkers({"creatures/wolf", "creatures/boar", "creatures/crab"}, "clips/beast", 18, random);
  // Forty frames of play first, by when the props count as standing still.
  run.RunFrames(40);
  TimeDrawnFrames(state, run);
  // Steps of the camera move the shadow map's area, and a prop set down elsewhere changes what stands still: the
  // kept map is drawn again, a share a frame. The most that a frame then takes, shadows and view together:
  const auto mostOverFrames = [&](int frames) {
    int most = 0;
    for (int i = 0; i < frames; ++i) {
      run.RunFrames();
      Screenshot::Capture();
      most = std::max(most, Graphics::lastFrame().triangles + Graphics::lastFrame().shadowTriangles);
    }
    return most;
  };
  const Handle<SceneObject> eye = Camera::main()->object();
  int most = 0;
  for (int step = 0; step < 4; ++step) {
    eye->SetPosition(eye->position() + Vec3(3, 0, 0));
    most = std::max(most, mostOverFrames(10));
  }
  placed.front()->SetPosition(placed.front()->position() + Vec3(1, 0, 0));
  most = std::max(most, mostOverFrames(40));
  state.counters["mostTrianglesWhileRedrawing"] = most;
}
BENCHMARK_CAPTURE(CrowdedView, day, "look/day", 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedView, night, "look/night", 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedView, multisampled, "look/day", 4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
