/*
 * Passes a line to the history, then the observer, then stderr, under one mutex; a line the
 * observer refuses stays in the history but is not printed.
 */
#include "engine/base/log.h"

#include <atomic>
#include <mutex>

#include "engine/base/log_history.h"

namespace tide::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::mutex mutex;
Observer observer;

}  // namespace

void Write(LogLevel level, std::string_view text) {
  // Held while the observer runs, so an observer that logs or calls SetObserver would wait on
  // itself.
  const std::scoped_lock lock(mutex);
  LogHistory::Add(text);
  if (observer && !observer(level, text)) return;
  if (!isEnabled) return;
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text).c_str(), stderr);
}

void Write(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
  Write(level, fmt::vformat(pattern, args));
}

bool enabled() { return isEnabled; }

void SetEnabled(bool enabled) { isEnabled = enabled; }

void SetObserver(Observer newObserver) {
  const std::scoped_lock lock(mutex);
  observer = std::move(newObserver);
}

}  // namespace tide::Log
