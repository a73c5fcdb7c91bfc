/*
 * Takes the program from its arguments to its exit status. RunApplication parses the command line,
 * catches quit signals, locks the data folder and calls Play, which creates the runtime, completes
 * the setup's preparation, starts loading the first scene and runs frames until a script ends or
 * something asks to quit. An exception from the folder or from play is printed and answered with
 * kUsageStatus, while errors that a headless run merely logged turn a status of 0 into 1.
 */
#include "app/application.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/command_line.h"
#include "app/input_script.h"
#include "app/stage_shortcut.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "game/debug/menu/developer_tools.h"

namespace tide {
namespace {

// A signal handler may do very little, but it may set a flag of this type; runFrame looks at it
// after each frame.
volatile std::sig_atomic_t quitSignalled = 0;

void CatchQuitSignals() {
  struct sigaction action{};
  action.sa_handler = [](int) { quitSignalled = 1; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

/// One run at a time keeps a data folder: a second would write the same saves under the first one's feet. The lock
/// lasts as long as the process, and ends with it however it ends.
void PrepareDataFolder(const std::string& folder) {
  Files::CreateFolder(folder);
  if (access(folder.c_str(), W_OK | X_OK) != 0) throw FileError("Cannot write to the data folder " + folder);
  const std::string lockPath = folder + "/.lock";
  // The descriptor stays open when the function returns, because closing it would give up the
  // lock. O_CLOEXEC keeps it out of programs started from here, and O_NOFOLLOW refuses a symbolic
  // link in the lock file's place.
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (lock < 0) throw FileError("Cannot lock the data folder " + folder);
  // LOCK_NB makes a taken lock fail at once, where the call would otherwise wait for the other run
  // to end.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    close(lock);
    throw FileError("Tidecamp is already running with the data folder " + folder + "; close it first");
  }
  // This has to follow the lock: until it is held, the temporaries may belong to another run that
  // is still writing them.
  Files::DeleteTemporaries(folder);
}

/// Makes the errors of a headless run visible and counts them, even while the game has its log off.
class ErrorWatch {
 public:
  explicit ErrorWatch(bool headless) {
    if (!headless) return;
    Log::SetObserver([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Error) return true;
      sawError_ = true;
      fmt::print(stderr, "error: {}\n", text);
      return false;
    });
  }
  // The observer holds a pointer to this object, so the watch can't be copied, and its destructor
  // must remove the observer.
  ErrorWatch(const ErrorWatch&) = delete;
  ~ErrorWatch() { Log::SetObserver(nullptr); }

  bool sawError() const { return sawError_; }

 private:
  std::atomic<bool> sawError_ = false;
};

/// Measures real frames, and holds them to the target rate.
class FramePacer {
  using Clock = std::chrono::steady_clock;

 public:
  // Answers the seconds between two wakings. At a target of 60 it sleeps until 16.7 ms after the
  // last one; if the frame took 30 ms, that moment has passed, the sleep returns at once and the
  // answer is about 0.03.
  float NextFrame() {
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kUncappedRate;
    std::this_thread::sleep_until(last_ + std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point previous = std::exchange(last_, Clock::now());
    return std::chrono::duration<float>(last_ - previous).count();
  }

 private:
  static constexpr int kUncappedRate = 240;
  Clock::time_point last_ = Clock::now();
};

int Play(const CommandLine& line, const ApplicationSetup& setup) {
  const bool interactive = line.script == "-";
  std::istringstream scriptFile(line.runtime.scripted && !interactive ? Files::Read(line.script) : "");
  RuntimeOptions options = line.runtime;
  // A script typed on standard input can't be searched beforehand, so it gets screenshots in case
  // it asks for one.
  options.screenshots = interactive || Contains(scriptFile.view(), "screenshot");

  Runtime runtime(options);
  if (setup.prepare) {
    for (const Future<> prepared = RunTask(setup.prepare()); !prepared.done();) runtime.RunFrame();
  }
  if (options.developerTools) DeveloperTools::Instance();
  const Future<Handle<Scene>> firstScene = Scenes::Load(setup.firstScene);
  const Future<> stageEntry = line.stage.empty() ? Future<>::Completed() : RunTask(EnterStageAfterStartUp(line.stage));
  FramePacer pacer;
  const auto runFrame = [&] {
    // A scripted run with a window is still paced in real time, but its frames advance by the
    // fixed step, so that a script doesn't depend on the machine's speed.
    const float seconds = options.headless ? Runtime::kHeadlessFrame : pacer.NextFrame();
    runtime.RunFrame(options.scripted ? Runtime::kHeadlessFrame : seconds);
    // Ends the program if the scene could not be loaded.
    firstScene.result();
    const bool stageRefused = stageEntry.done() && !stageEntry.succeeded();
    return !runtime.quitRequested() && !quitSignalled && !stageRefused;
  };
  int status = 0;
  if (!options.scripted) {
    while (runFrame()) {
    }
  } else if (runFrame()) {
    // One frame has already run; if it asked to end, the script is skipped and the status stays 0.
    status = InputScript(runFrame).Play(interactive ? std::cin : scriptFile);
  }
  if (const std::string& reason = runtime.quitReason(); !reason.empty()) {
    fmt::print(stderr, "tidecamp: {}\n", reason);
    RunState<Window>().ShowError("Tidecamp", reason);
    return 1;
  }
  // Throws the reason why the stage could not be entered.
  if (stageEntry.done()) stageEntry.result();
  return status;
}

}  // namespace

int RunApplication(int argc, char** argv, const ApplicationSetup& setup) {
  std::variant<CommandLine, int> parsed = CommandLine::Parse(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  CommandLine& line = std::get<CommandLine>(parsed);
  line.runtime.testContent = setup.testContent;

  CatchQuitSignals();
  // Outlives the Runtime inside Play, so errors logged while that is torn down still count.
  const ErrorWatch errors(line.runtime.headless);
  try {
    PrepareDataFolder(line.runtime.dataFolder);
    const int status = Play(line, setup);
    return status == 0 && errors.sawError() ? 1 : status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tidecamp: {}\n", error.what());
    return kUsageStatus;
  }
}

}  // namespace tide
