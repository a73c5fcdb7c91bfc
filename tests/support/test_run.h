#pragma once

#include <mutex>

#include "engine/engine.h"

namespace tide {

/// A folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Where the programs and the packed content are, and the root of the repository.
std::string BuildFolder();
std::string SourceFolder();
/// The shell's search path for the built programs. A build for another processor puts first the stand-ins that start
/// them under its emulator.
std::string ProgramPath();

/// A headless `Runtime` with the packed content on a temporary folder, a fixed seed and a set clock.
/// It starts in an empty scene. Also an owner for listeners.
class TestRun : public Object {
 public:
  TestRun();
  ~TestRun() override;

  void RunFrames(int count = 1);
  /// Runs frames for that many real seconds.
  void Advance(double seconds);
  /// False if `condition` does not hold within `seconds`.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
  /// Runs frames until the result is there; throws if that takes over `seconds`.
  template <class T>
  T Await(Future<T> future, double seconds = 10) {
    if (!AdvanceUntil([&] { return future.done(); }, seconds)) throw Error("Timed out");
    return future.result();
  }
  template <class T>
  T Await(Task<T> task, double seconds = 10) {
    return Await(RunTask(std::move(task)), seconds);
  }
  Handle<Scene> LoadScene(const std::string& name) { return Await(Scenes::Load(name)); }
  /// A new active object with a `T`.
  template <class T>
  Handle<T> Spawn(Handle<SceneObject> parent = nullptr) {
    return SceneObject::Create(T::StaticType().name, parent)->template AddComponent<T>();
  }

  /// Quits and starts again on the same folder with `options`; the device's clocks go on, by `away` more.
  void Restart(TimeSpan away = {});
  /// Moves the device's clocks on without running frames.
  void SkipClock(TimeSpan span);
  void Quit() { runtime_.reset(); }

  /// Removes the error lines that contain `text`, and answers how many there were.
  int TakeErrors(std::string_view text);
  List<std::string> errors() const;
  /// Whether a line of any level contained `text`.
  bool Logged(std::string_view text) const;

  RuntimeOptions options;

 private:
  TemporaryFolder folder_;
  mutable std::mutex mutex_;
  List<std::string> errors_;
  List<std::string> lines_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace tide
