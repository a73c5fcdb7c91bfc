#pragma once

#include "engine/engine.h"

namespace tide {

/// Locks the button on its object for a countdown, which its label shows.
class DelayActivateButton : public Component {
  REFLECTED(DelayActivateButton, Component)

 public:
  /// In real seconds.
  int delay = 0;

  void StartDelay() { StartRoutine(CountDown()); }
  /// Leaves the button as it is.
  void Stop() { StopAllRoutines(); }

 private:
  Routine CountDown();
};

}  // namespace tide
