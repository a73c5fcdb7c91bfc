/*
 * Keeps one current state, whose speed or time float parameters can set. Play stops the old state
 * before it enables the next, and the parameters are applied again before each frame moves time
 * on.
 */
#include "engine/anim/animator.h"

namespace tide {

REFLECT(Animator) {
  FIELD(defaultState);
  FIELD(speedParameter);
  FIELD(timeParameter);
  FIELD(parameters);
  METHOD(Play);
}

void Animator::OnEnable() {
  Super::OnEnable();
  if (current_ && current_->enabled()) return;
  if (!states().empty()) Play(defaultState.empty() ? states().front()->name() : defaultState);
}

bool Animator::Play(const std::string& stateName) {
  const Ref<AnimationState> next = GetState(stateName);
  if (!next) return false;
  // If the same state is played again, this rewinds it. Done after Enable, it would leave that
  // state stopped.
  if (current_) current_->Stop();
  current_ = next;
  // A state stays until another is played, and a scrubbed one must be able to show its very end.
  if (next->wrapMode == WrapMode::Once || !timeParameter.empty()) next->wrapMode = WrapMode::ClampForever;
  next->Enable();
  next->weight = 1;
  ApplyParameters();
  return true;
}

void Animator::SetFloat(const std::string& parameter, float value) {
  parameters[parameter] = value;
  ApplyParameters();
  if (parameter == timeParameter && isActiveAndEnabled()) Sample();
}

void Animator::ApplyParameters() {
  if (!current_) return;
  if (!timeParameter.empty()) {
    // Without speed, Advance leaves the time where the parameter puts it: 0.25 on a clip of 2 s
    // stays at 0.5 s.
    current_->speed = 0;
    current_->SetNormalizedTime(GetFloat(timeParameter));
  } else if (!speedParameter.empty()) {
    current_->speed = GetFloat(speedParameter);
  }
}

}  // namespace tide
