#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Stopwatches by tag, which write to the log.
class DebugTimeCounter : public Singleton<DebugTimeCounter> {
  REFLECTED(DebugTimeCounter, Singleton<DebugTimeCounter>)

 public:
  void StartCount(const std::string& tag);
  void LogTime(const std::string& tag) const;

 private:
  Map<std::string, DateTime> startTimeDict_;
};

}  // namespace tide
