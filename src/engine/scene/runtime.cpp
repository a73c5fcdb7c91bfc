/*
 * Starts, steps and ends a run. The constructor resets run state, mounts content and starts the
 * registered systems; `RunFrame` then moves the clocks and drives systems, component callbacks and
 * routines in a fixed order. `Shutdown` takes it all apart, both from the destructor and after a
 * failed start. Clocks and screen values live in run state, so they last no longer than the run.
 */
#include "engine/scene/runtime.h"

#include <map>
#include <random>

#include "engine/assets/archive.h"
#include "engine/assets/asset_store.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state_ending_first.h"
#include "engine/base/workers.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

/// A longer frame slows the game down rather than making it jump.
constexpr float kLongestFrame = 1.0f / 3;

Runtime* current = nullptr;

/// By name, so that their order does not depend on the linker.
std::map<std::string, System& (*)()>& RegisteredSystems() {
  // Local to the function, so it is constructed on first use even when another file's static
  // initialiser registers a system before this file's statics are set up.
  static std::map<std::string, System& (*)()> systems;
  return systems;
}

struct ScreenState {
  Vec2Int size{1280, 720};
  float dpi = 160;
  Rect safeArea{0, 0, 1280, 720};
  /// Left, right, top, bottom.
  std::array<int, 4> insets{};
  Event<> changed;
};

}  // namespace

bool detail::RegisterSystem(const char* name, System& (*get)()) {
  // The first registration of a name stays; a second one is ignored and answers false.
  return RegisteredSystems().emplace(name, get).second;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (current) throw Error("There is a Runtime already");
  Heap::UseLargePages();
  detail::EndRunState();
  current = this;
  Log::SetEnabled(true);
  RunState<ClockState>().simulatedStart = options_.now;
  // Without a given seed, two draws are joined, one as the upper and one as the lower 32 bits.
  Random::SeedRun(options_.seed ? *options_.seed : uint64_t{std::random_device()()} << 32 | std::random_device()());
  // Must come before `Screen::Set`, which works out the safe area from the insets.
  RunState<ScreenState>().insets = options_.screenInsets;
  Screen::Set(options_.screenSize);
  World::Get();
  // The packer runs without content, and needs no system.
  if (options_.contentFolder.empty()) return;
  try {
    // The tests' assets come first, and so hide those of the same path.
    if (options_.testContent) Assets::Mount(Archive::Open(options_.contentFolder + "/test_resources.pak"));
    Assets::Mount(Archive::Open(options_.contentFolder + "/resources.pak"));
    // Every system is created and listed before the first `OnStart`, which may therefore reach the
    // others.
    for (const auto& [name, get] : RegisteredSystems()) systems_.Add(&get());
    for (System* system : systems_) system->OnStart();
  } catch (const std::exception&) {
    // A constructor that throws gets no destructor call, so without this `current` would point at
    // a dead object and block the next `Runtime`.
    Shutdown();
    throw;
  }
}

Runtime::~Runtime() { Shutdown(); }

// The order matters. `quitting_` is set before the quit callbacks so that they can see it,
// routines are stopped again after the scenes are cleared in case teardown started more, and
// workers stop before the assets and run state go. `current` is reset last, so code run during
// teardown can still call `Current`.
void Runtime::Shutdown() {
  SetPaused(true);
  quitting_ = true;
  World::Get().NotifyQuit();
  Scheduler::StopAll();
  World::Get().Clear();
  Scheduler::StopAll();
  detail::EndRunStateEndingFirst();
  Workers::Stop();
  RunState<AssetStore>().Clear();
  detail::EndRunState();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw Error("There is no Runtime");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::RunFrame(float seconds) {
  ClockState& clock = RunState<ClockState>();
  ++clock.frameCount;
  clock.unscaledDelta = seconds;
  clock.unscaledTime += seconds;
  // A frame of 0.5 seconds at time scale 1 moves game time by a third of a second, but unscaled
  // time by the full 0.5.
  clock.delta = std::min(seconds, kLongestFrame) * clock.timeScale;
  clock.time += clock.delta;

  Heap::AdviseGrowth();
  World& world = World::Get();
  Workers::DeliverResults(options_.headless || options_.scripted);
  world.RunSceneOperations();
  RunPhase(Phase::Input);
  RunFixedSteps();
  world.RunCallbacks(Component::kFrame);
  Scheduler::ResumeFrameWaits();
  for (const Phase phase : {Phase::Logic, Phase::Navigation, Phase::Tweens, Phase::Animation}) RunPhase(phase);
  world.RunCallbacks(Component::kLateFrame);
  for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Render}) RunPhase(phase);
  Scheduler::ResumeEndOfFrameWaits();
  world.FinishFrame();
}

void Runtime::RunPhase(Phase phase) {
  // Guarded one by one, so an exception in one system does not keep the rest from this phase.
  for (System* system : systems_) Guarded([&] { system->OnPhase(phase); });
}

void Runtime::RunFixedSteps() {
  World::Get().RunFirstFrames();
  ClockState& clock = RunState<ClockState>();
  const float frameDelta = clock.delta;
  // Takes as many whole steps as game time allows and carries the rest over. With steps of 0.02
  // and game time at 0.05, a run starting from 0 steps to 0.02 and 0.04, leaving 0.01 for later
  // frames. A short frame may take no step.
  while (fixedTime_ + clock.fixedDelta <= clock.time) {
    // Fixed-step code reads the step's length as its delta; the frame's own is put back after the
    // loop for `OnFrame`.
    clock.delta = clock.fixedDelta;
    fixedTime_ += clock.fixedDelta;
    World::Get().RunCallbacks(Component::kFixedStep);
    RunPhase(Phase::FixedStep);
    Scheduler::ResumeFixedStepWaits();
  }
  clock.delta = frameDelta;
}

void Runtime::SetPaused(bool paused) {
  // Stores the new state before notifying, and repeating the same state notifies nobody.
  if (std::exchange(paused_, paused) != paused) World::Get().NotifyPause(paused);
}

void Runtime::ReportLowMemory() { World::Get().NotifyLowMemory(); }

namespace Screen {

Vec2Int size() { return RunState<ScreenState>().size; }
float dpi() { return RunState<ScreenState>().dpi; }
Rect safeArea() { return RunState<ScreenState>().safeArea; }
Event<>& Changed() { return RunState<ScreenState>().changed; }

void Set(Vec2Int size, float dpi, std::optional<Rect> safeArea) {
  ScreenState& screen = RunState<ScreenState>();
  const auto [left, right, top, bottom] = screen.insets;
  // The origin is at the bottom left, so the bottom inset gives y. A 1280x720 screen with insets
  // of 40 left, 30 top and 20 bottom has its area at (40, 20), sized 1240x670. Oversized insets
  // still leave one pixel each way.
  const Rect area = safeArea.value_or(Rect{static_cast<float>(left), static_cast<float>(bottom),
                                           static_cast<float>(std::max(size.x - left - right, 1)),
                                           static_cast<float>(std::max(size.y - top - bottom, 1))});
  // Listeners hear only of real changes, and by then all three values are updated.
  if (screen.size == size && screen.dpi == dpi && screen.safeArea == area) return;
  screen.size = size;
  screen.dpi = dpi;
  screen.safeArea = area;
  screen.changed.SafeInvoke();
}

}  // namespace Screen
}  // namespace tide
