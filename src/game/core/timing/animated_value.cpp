/*
 * Feeds an action with the elapsed share of a duration once a frame, from a routine run by the
 * owner component. Starting and stopping both advance a run counter, which shows
 * StartAnimatingValue whether the action has interfered.
 */
#include "game/core/timing/animated_value.h"

namespace tide {

void AnimatedValue::StartAnimatingValue(float duration) {
  StopAnimatingValue();
  if (!behaviour->object()->activeInHierarchy()) return;
  const int run = run_;
  const RoutineHandle routine = behaviour->StartRoutine(Animate(duration));
  // The first call of `action` may have stopped or restarted the animation already.
  if (run == run_) {
    routine_ = routine;
  } else {
    routine.Stop();
  }
}

void AnimatedValue::StopAnimatingValue() {
  ++run_;
  std::exchange(routine_, {}).Stop();
}

Routine AnimatedValue::Animate(float duration) {
  constexpr float kLongestUnscaledStep = 0.1f;
  for (float time = 0; time <= duration;) {
    // With the time scale ignored, a frame of 0.5 seconds counts as 0.1, so a hitch delays the
    // animation instead of skipping part of it.
    time += ignoreTimeScale ? std::min(Time::unscaledDelta(), kLongestUnscaledStep) : Time::delta();
    // A duration of 0 yields 1 instead of a division by zero.
    action(duration == 0 ? 1 : time / duration);
    co_await NextFrame();
  }
  finishedAction.SafeInvoke();
}

}  // namespace tide
