/*
 * Starts a clip on the entity's model, then watches it each frame until it must be repeated or its
 * end reported. DoPlayAnimation asks the virtual methods for name, speed, wrap mode and start, and
 * leaves the running state in anim_, which OnUpdate checks. A subclass must therefore have ready
 * whatever its GetAnimName reads before it calls this OnEnter.
 */
#include "game/units/animation/fsm_play_animation.h"

#include "game/units/animation/animation_state_handler.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(FsmPlayAnimation) {
  FIELD(animName);
  FIELD(playMode);
  FIELD(blendTime);
  FIELD(finishEvent).RefersTo(kMachineEvents);
  FIELD(stopOnExit);
  FIELD(stopWhenOtherActionFinish);
  FIELD(loop);
  FIELD(cullingType);
  FIELD(useCrossFadeQueue);
}

Handle<ClipPlayer> FsmPlayAnimation::player() const {
  if (entity()->modelAnimation) return entity()->modelAnimation;
  return entity()->model ? entity()->model->GetComponentInChildren<ClipPlayer>() : nullptr;
}

Handle<AnimationStateHandler> FsmPlayAnimation::animationStateHandler() const {
  return entity()->animationStateHandler;
}

// Reads anim_, so DoPlayAnimation sets that first. Any mode but Loop becomes ClampForever, so that
// the clip's time can run past its length, which OnUpdate takes as the end.
WrapMode FsmPlayAnimation::GetWrapMode() const {
  return anim_->wrapMode == WrapMode::Loop ? WrapMode::Loop : WrapMode::ClampForever;
}

void FsmPlayAnimation::DoPlayAnimation() {
  const Handle<ClipPlayer> clips = player();
  if (!clips) return FinishPlayAnimation();
  // Asked once and kept, since a subclass may draw a new name at each call.
  const std::string clipName = GetAnimName();
  if (clipName.empty()) {
    Log::Warning("Missing animName!");
    return FinishPlayAnimation();
  }
  anim_ = StateOf(clips, clipName);
  if (!anim_) return FinishPlayAnimation();

  anim_->Enable();
  anim_->wrapMode = GetWrapMode();
  clips->cullingType = cullingType;
  anim_->speed = GetAnimSpeed(clipName);
  StartClip(*clips, *anim_);
  if (animationStateHandler()) animationStateHandler()->SetCurrentAnimationState(anim_);
  // After StartClip, which may have put another state into anim_; the start must apply to the one
  // that really plays.
  anim_->SetNormalizedTime(GetStartTime());
}

const Ref<AnimationState>& FsmPlayAnimation::StateOf(const Handle<ClipPlayer>& clips, const std::string& clipName) {
  // A failed search is not remembered: while found_ is null, each call looks again.
  if (!found_ || found_->model() != clips || found_->name() != clipName) found_ = clips->GetState(clipName);
  return found_;
}

void FsmPlayAnimation::StartClip(ClipPlayer& clips, AnimationState& state) {
  constexpr float kShortestBlend = 0.001f;
  if (blendTime < kShortestBlend) {
    clips.CrossFade(state, 0, playMode);
  } else if (useCrossFadeQueue) {
    // The queue returns the state that it plays, which may not be the one passed in. OnUpdate and
    // the state handler must follow that one.
    anim_ = clips.CrossFadeQueued(state, blendTime, QueueMode::PlayNow, playMode);
  } else {
    clips.CrossFade(state, blendTime, playMode);
  }
}

void FsmPlayAnimation::OnUpdate() {
  if (!entity()->model) {
    Log::Warning("Null anim go!");
    return FinishPlayAnimation();
  }
  // With no clip there is nothing to wait for, so the end is reported at once.
  if (!anim_) return ReportEnd();
  // Read before it is cleared, so that the unit is not written to in every frame.
  if (unit() && unit()->shouldUpdateAnimation) {
    unit()->shouldUpdateAnimation = false;
    DoPlayAnimation();
    // The replay may have found no clip, which finishes the action and can leave anim_ null for
    // the lines below.
    if (finished()) return;
  }
  if (stopWhenOtherActionFinish && OtherActionsDone()) return ReportEnd();
  // For a clip of 2 seconds, a time of 1.9 returns here and 2.1 goes on. A clip that was disabled
  // goes on at any time.
  if (anim_->time <= anim_->length() && anim_->enabled()) return;
  // Only a clip that is still enabled repeats; one that was disabled ends the action even when
  // loop is set.
  loop && anim_->enabled() ? DoPlayAnimation() : ReportEnd();
}

void FsmPlayAnimation::ReportEnd() {
  // In this order, since the event may enter this very state again.
  FinishPlayAnimation();
  SendEvent(finishEvent);
}

void FsmPlayAnimation::OnExit() {
  if (stopOnExit) StopAnimation();
}

void FsmPlayAnimation::StopAnimation() {
  if (const Handle<ClipPlayer> clips = player()) clips->Stop(GetAnimName());
}

}  // namespace tide
