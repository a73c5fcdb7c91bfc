#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace tide {

/// Plays the authored tweens on its object and below it one after another.
class TweensToSequence : public Component {
  REFLECTED(TweensToSequence, Component)

 public:
  float delay = 0;
  /// The pause after each tween.
  float interval = 0;
  int loops = 1;
  /// Runs on unscaled time.
  bool isIndependentUpdate = false;
  bool autoPlay = true;

  TweenSequence Sequence() const { return sequence_; }

 protected:
  void OnFirstFrame() override;

 private:
  TweenSequence sequence_;
};

}  // namespace tide
