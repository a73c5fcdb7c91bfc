#pragma once

#include "engine/engine.h"

namespace tide {

/// Drives a value from 0 to a little over 1, once a frame, in a routine of `behaviour`. Made with `MakeRef`.
class AnimatedValue : public Object {
 public:
  AnimatedValue(Handle<Component> behaviour, Action<float> action, Action<> finishedAction = nullptr,
                bool ignoreTimeScale = false)
      : behaviour(behaviour), action(action), finishedAction(finishedAction), ignoreTimeScale(ignoreTimeScale) {}

  Handle<Component> behaviour;
  Action<float> action;
  /// One frame after the last `action`; not for an animation that was stopped.
  Action<> finishedAction;
  bool ignoreTimeScale;

  /// Starts from 0, unless the owner's object is inactive.
  void StartAnimatingValue(float duration);
  void StopAnimatingValue();

 private:
  Routine Animate(float duration);

  RoutineHandle routine_;
  int run_ = 0;
};

}  // namespace tide
