/*
 * Runs the end-of-stage banner on two independent clocks started by `Show`: a tween that drives
 * the animator and then unlocks the close button, and a routine that hides the popup.
 */
#include "game/ui/stage/results/victory_or_game_over_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/presentation/animation/animator_normalized_time_control.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {

REFLECT(VictoryOrGameOverPopup) {
  FIELD(animatorDuration);
  FIELD(autoHideDuration);
  FIELD(animatorMotionTimeControl);
}

REFLECT(VictoryPopup) {}
REFLECT(GameOverPopup) {}

void VictoryOrGameOverPopup::Show() {
  Super::Show();
  AllowClosing(false);
  // Without this, the tween of an earlier `Show` could unlock the close button in the middle of
  // the new animation.
  Tweens::Kill(this);
  const Action<float> pose(animatorMotionTimeControl, [this](float t) { animatorMotionTimeControl->InterpValue(t); });
  const Tween animation = Tweens::Value(0, 1, animatorDuration, pose)
                              .SetEase(Ease::Linear)
                              .SetUnscaled()
                              .SetTarget(this)
                              .OnComplete({this, [this] { AllowClosing(true); }});
  UITweenUtils::SetAutoKillDependency(animation, animatorMotionTimeControl->object());
  // The hiding wait starts afresh too, counted from this call; with both durations at their
  // default of 2, the button unlocks about when the popup leaves.
  StopAllRoutines();
  StartRoutine(AutoHide());
}

void VictoryOrGameOverPopup::OnTeardown() {
  Tweens::Kill(this);
  Super::OnTeardown();
}

void VictoryOrGameOverPopup::AllowClosing(bool allow) {
  if (bgCloseButton) bgCloseButton->SetInteractable(allow);
}

Routine VictoryOrGameOverPopup::AutoHide() {
  co_await WaitRealSeconds(autoHideDuration);
  HideThroughManager();
}

}  // namespace tide
