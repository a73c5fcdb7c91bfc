/*
 * Keeps the newest log lines in a bounded queue under a mutex and writes them raw to a file
 * descriptor on request.
 */
#include "engine/base/log_history.h"

#include <unistd.h>

#include <deque>
#include <mutex>
#include <string>

namespace tide::LogHistory {
namespace {

std::mutex mutex;
std::deque<std::string> history;
size_t capacity = 0;

void DropOldest() {
  while (history.size() > capacity) history.pop_front();
}

}  // namespace

void SetCapacity(int lines) {
  const std::lock_guard lock(mutex);
  capacity = std::max(lines, 0);
  DropOldest();
}

void Add(std::string_view line) {
  const std::lock_guard lock(mutex);
  if (capacity == 0) return;
  history.emplace_back(line) += '\n';
  DropOldest();
}

void WriteTo(int fileDescriptor) {
  // Waiting could hang for good: a signal may have interrupted the very thread that holds the
  // mutex.
  const std::unique_lock lock(mutex, std::try_to_lock);
  if (!lock) return;
  for (const std::string& line : history) {
    if (write(fileDescriptor, line.data(), line.size()) < 0) return;
  }
}

}  // namespace tide::LogHistory
