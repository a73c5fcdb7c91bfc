/*
 * Turns a tween's progress into an animator parameter, leaving out a stretch at either end.
 */
#include "game/presentation/animation/animator_normalized_time_control.h"

#include "engine/anim/animator.h"

namespace tide {

REFLECT(AnimatorNormalizedTimeControl) {
  FIELD(StartCutOff);
  FIELD(EndCutOff);
  FIELD(CurrentTime);
  FIELD(StartAt);
  FIELD(EndAt);
  FIELD(setZereAtEnd);
  FIELD(targetAnimator);
  FIELD(normalizedTimeParameterName);
  METHOD(Interp);
}

void AnimatorNormalizedTimeControl::Interp(float t) {
  CurrentTime = setZereAtEnd && t >= 1 ? 0 : t;
  // With both cut-offs at 0.2 and the default range, a progress of 0.35 gives (0.35 - 0.2) / 0.6 =
  // 0.25.
  InterpValue(InverseLerp(StartCutOff, 1 - EndCutOff, Lerp(StartAt, EndAt, CurrentTime)));
}

void AnimatorNormalizedTimeControl::InterpValue(float value) {
  targetAnimator->SetFloat(normalizedTimeParameterName, value);
}

}  // namespace tide
