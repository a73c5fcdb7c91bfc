#pragma once

#include "game/core/timing/timer.h"

namespace tide {

class ITimerSource {
 public:
  virtual ~ITimerSource() = default;
  virtual Ref<Timer> timer() const = 0;
};

/// Shows how far the timer of the `ITimerSource` on its object has run. Without one it disables itself.
class TimerCooldownComponent : public Component {
  REFLECTED(TimerCooldownComponent, Component)

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  virtual void UpdateCooldown(float t) = 0;

  Ref<Timer> timer_;
};

}  // namespace tide
