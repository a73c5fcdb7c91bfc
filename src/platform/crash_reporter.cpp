#include "platform/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/log_history.h"

namespace tide {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kDefaultLogLines = 100;

/// Writes the stack and the last log lines as the program dies, and leaves the signal to its earlier handler.
class LocalCrashReporter : public CrashReporter {
 public:
  LocalCrashReporter() : path_(Runtime::Current().options().dataFolder + "/crash.log") {
    // The first call loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    LogHistory::SetCapacity(kDefaultLogLines);
    installed = this;
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &previous_[i]);
  }

  ~LocalCrashReporter() override {
    Uninstall();
    LogHistory::SetCapacity(0);
  }

  void SetSendOverWifiOnly(bool) override {}
  void SetLogBufferSize(int lines) override { LogHistory::SetCapacity(lines); }

 private:
  static void OnFatalSignal(int signal) {
    installed->Uninstall();
    const int file = open(installed->path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
      std::array<void*, 64> frames;
      backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
      LogHistory::WriteTo(file);
      close(file);
    }
    raise(signal);
  }

  void Uninstall() const {
    for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &previous_[i], nullptr);
  }

  /// Not a `RunState`, because a signal may strike any thread.
  static inline const LocalCrashReporter* installed = nullptr;
  std::string path_;
  std::array<struct sigaction, kFatalSignals.size()> previous_{};
};

}  // namespace

Ref<CrashReporter> CrashReporter::MakeLocal() { return MakeRef<LocalCrashReporter>(); }

}  // namespace tide
