#pragma once

#include "engine/engine.h"

namespace tide {

/// One countdown of the running stage, in seconds.
class CountdownTimerData : public Record {
  REFLECTED(CountdownTimerData, Record)

 public:
  float remainingTime() const { return duration - elapsedTime; }

  int id = 0;
  float duration = 0;
  float elapsedTime = 0;
  bool isPaused = false;
  std::string desc;
};

}  // namespace tide
