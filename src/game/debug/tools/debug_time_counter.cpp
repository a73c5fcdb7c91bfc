/*
 * Keeps a start time per tag. Starting a tag again overwrites it; logging leaves it running, so
 * reads after 2 and 5 seconds give 2 and 5.
 */
#include "game/debug/tools/debug_time_counter.h"

namespace tide {

REFLECT(DebugTimeCounter) {}

void DebugTimeCounter::StartCount(const std::string& tag) {
  Log::Info("StartCount Tag:{}", tag);
  startTimeDict_[tag] = DeviceClock::UtcNow();
}

void DebugTimeCounter::LogTime(const std::string& tag) const {
  const DateTime* start = startTimeDict_.Find(tag);
  if (!start) return Log::Info("LogTime Tag not find:{}", tag);
  Log::Info("LogTime Tag:{} TotalSeconds:{}", tag, (DeviceClock::UtcNow() - *start).totalSeconds());
}

}  // namespace tide
