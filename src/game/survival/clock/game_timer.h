#pragma once

#include "game/core/timing/timer.h"

namespace tide {

/// A timer that stands still while game time does.
class GameTimer : public Timer {
  REFLECTED(GameTimer, Timer)

 public:
  using Timer::Timer;
  bool Update(float deltaTime) override;
};

}  // namespace tide
