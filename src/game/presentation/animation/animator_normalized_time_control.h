#pragma once

#include "engine/scene/component.h"

namespace tide {

class Animator;

/// Lets a tween scrub an animator: maps a progress from 0 to 1 onto one of its float parameters.
class AnimatorNormalizedTimeControl : public Component {
  REFLECTED(AnimatorNormalizedTimeControl, Component)

 public:
  void Interp(float t);
  /// Writes the parameter as it is given.
  virtual void InterpValue(float value);

  float StartCutOff = 0;
  float EndCutOff = 0;
  float CurrentTime = 0;
  float StartAt = 0;
  float EndAt = 1;
  /// A progress of 1 or more is taken as 0.
  bool setZereAtEnd = false;
  Handle<Animator> targetAnimator;
  std::string normalizedTimeParameterName = "normalizedTime";

 protected:
  void OnEnable() override { Setup(); }
  virtual void Setup() {}
};

}  // namespace tide
