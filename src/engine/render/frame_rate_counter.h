#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Measures the frame rate in real time while it is enabled.
class FrameRateCounter : public Component {
  REFLECTED(FrameRateCounter, Component)

 public:
  /// Frames a second over the last interval; until one has passed, over the frames so far.
  int lastValue() const { return lastValue_; }

  float interval = 0.5f;

 protected:
  void OnFrame() override;

 private:
  int lastValue_ = 0;
  int frames_ = 0;
  float elapsed_ = 0;
  bool measured_ = false;
};

}  // namespace tide
