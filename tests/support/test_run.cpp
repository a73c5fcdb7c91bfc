/*
 * Owns one `Runtime` at a time on a temporary folder and records what it logs. Frames are run only
 * on request, so waiting means stepping frames until a condition holds. The log observer belongs
 * to this object rather than to the runtime, so recorded lines survive a restart.
 */
#include "support/test_run.h"

#include <filesystem>

#include "engine/base/files.h"

namespace tide {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tidecamp-XXXXXX") {
  // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw FileError("Cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code `remove_all` reports failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// For a build folder `/b` this gives `/b/emulated:/b`, so the first folder wins.
std::string ProgramPath() { return fmt::format("{0}/emulated:{0}", BuildFolder()); }

std::string SourceFolder() { return Files::FolderOf(Files::FolderOf(BuildFolder())); }

TestRun::TestRun() {
  options = {.dataFolder = folder_.path(),
             .contentFolder = BuildFolder() + "/content",
             .testContent = true,
             .debugBuild = true,
             .seed = 1,
             .now = DateTime::FromDate(2026, 12, 26, 10)};
  // Installed before the runtime is made, so start-up lines are recorded too. The lock guards both
  // lists against lines logged from other threads.
  Log::SetObserver([this, print = std::getenv("TIDECAMP_LOG") != nullptr](LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(text);
    if (level == LogLevel::Error) errors_.emplace_back(text);
    return print;
  });
  runtime_ = std::make_unique<Runtime>(options);
}

TestRun::~TestRun() {
  // Quitting first lets shutdown lines still reach the observer, which uses this object's members
  // and so is removed before they go.
  Quit();
  Files::SetFaultInjector(nullptr);
  Log::SetObserver(nullptr);
}

void TestRun::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Runtime::Current().RunFrame();
}

void TestRun::Advance(double seconds) { RunFrames(RoundToInt(seconds / Runtime::kHeadlessFrame)); }

bool TestRun::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
  // With 2 frames the condition is tested three times: before each frame and once after the last.
  for (int frames = RoundToInt(seconds / Runtime::kHeadlessFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrames();
  }
  return true;
}

void TestRun::Restart(TimeSpan away) {
  // Read while the old runtime still lives. Started at 10:00, run for 5 minutes and away for an
  // hour, the next run starts at 11:05.
  if (runtime_) options.now = DeviceClock::UtcNow();
  if (options.now) options.now = *options.now + away;
  // Without this, `make_unique` would build the new runtime before the assignment destroyed the
  // old one.
  Quit();
  runtime_ = std::make_unique<Runtime>(options);
}

void TestRun::SkipClock(TimeSpan span) {
  std::optional<DateTime>& start = RunState<ClockState>().simulatedStart;
  // `value()` throws if the clock has no simulated start.
  start = start.value() + span;
}

int TestRun::TakeErrors(std::string_view text) {
  const std::scoped_lock lock(mutex_);
  return errors_.RemoveAll([text](const std::string& line) { return Contains(line, text); });
}

List<std::string> TestRun::errors() const {
  const std::scoped_lock lock(mutex_);
  return errors_;
}

bool TestRun::Logged(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return lines_.Any([text](const std::string& line) { return Contains(line, text); });
}

}  // namespace tide
