#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/reflect/reflect.h"

namespace tide {

struct RuntimeOptions {
  /// Where saves, preferences and unpacked bundles live.
  std::string dataFolder;
  /// The packer's output.
  std::string contentFolder;
  /// Also mounts the content that only tests use.
  bool testContent = false;
  Vec2Int screenSize{1280, 720};
  /// Pixels that notches, rounded corners and gesture bars take from the left, right, top and bottom edges, as a
  /// phone reports them; the safe area is the rest of the screen.
  std::array<int, 4> screenInsets{};
  /// No window and no sound, and nothing depends on real time.
  bool headless = true;
  /// An input script plays in place of a person.
  bool scripted = false;
  /// A headless run that will be asked for pictures, and so needs a drawing context.
  bool screenshots = false;
  bool debugBuild = false;
  /// The developers' tools: a debug menu over every scene, its cheats and the profiler.
  bool developerTools = false;
  /// Without these two, the run takes them from the device.
  std::optional<uint64_t> seed;
  std::optional<DateTime> now;
};

/// The steps of a frame, in order. Between them run, as noted, the callbacks of components.
enum class Phase {
  Input,
  // OnFirstFrame; then for each fixed step: OnFixedStep and
  FixedStep,
  // OnFrame, routines
  Logic,
  Navigation,
  Tweens,
  Animation,
  // OnLateFrame
  Effects,
  Layout,
  Render,
  // end-of-frame routines, deferred destruction
};

/// A part of the engine that works once a frame. Register it with `RUNTIME_SYSTEM(Class)` in its .cpp file and
/// reach it as `RunState<Class>()`. It outlives every scene object.
class System : public Object {
 public:
  /// Called once content is mounted. An exception here ends the program with its message.
  virtual void OnStart() {}
  virtual void OnPhase(Phase phase) = 0;
};

#define RUNTIME_SYSTEM(Class)                                  \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = \
      ::tide::detail::RegisterSystem(#Class, []() -> ::tide::System& { return ::tide::RunState<Class>(); })

namespace detail {
bool RegisterSystem(const char* name, System& (*get)());
}

/// One run of the program: owns the scenes, the clocks and every `RunState`. One exists at a time.
/// Destroying it runs the quit callbacks and tears everything down.
class Runtime {
 public:
  static constexpr float kHeadlessFrame = 1.0f / 60;

  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  static bool Exists();

  void RunFrame(float seconds = kHeadlessFrame);

  const RuntimeOptions& options() const { return options_; }
  /// Asks the main loop to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  /// Ends the run because it cannot go on; the program tells the player `reason`.
  void RequestQuit(std::string reason) {
    quitReason_ = std::move(reason);
    quitRequested_ = true;
  }
  bool quitRequested() const { return quitRequested_; }
  /// Empty unless the run ends because it could not go on.
  const std::string& quitReason() const { return quitReason_; }
  /// From the quit callbacks on.
  bool quitting() const { return quitting_; }

  bool paused() const { return paused_; }
  /// Tells every woken component on an active object.
  void SetPaused(bool paused);
  void ReportLowMemory();

 private:
  void RunPhase(Phase phase);
  void RunFixedSteps();
  void Shutdown();

  RuntimeOptions options_;
  List<System*> systems_;
  double fixedTime_ = 0;
  bool quitRequested_ = false;
  std::string quitReason_;
  bool quitting_ = false;
  bool paused_ = false;
};

/// The surface that the game is shown on, in pixels with the origin at the bottom left.
namespace Screen {
Vec2Int size();
inline int width() { return size().x; }
inline int height() { return size().y; }
float dpi();
/// The part that notches and rounded corners leave free.
Rect safeArea();

/// Called by the window, or by a test. Without a safe area it is the screen less the run's insets.
void Set(Vec2Int size, float dpi = 160, std::optional<Rect> safeArea = std::nullopt);
Event<>& Changed();
}  // namespace Screen

}  // namespace tide
