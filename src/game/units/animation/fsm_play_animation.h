#pragma once

#include "engine/anim/clip_player.h"
#include "game/units/states/unit_state_action.h"

namespace tide {

class AnimationStateHandler;

/// Plays a clip on the entity's model while its state lasts. Subclasses choose the clip.
class FsmPlayAnimation : public UnitStateAction, public IFsmStateActionStopWhenAllActionFinish {
  REFLECTED(FsmPlayAnimation, UnitStateAction)

 public:
  bool ConsiderAsFinished() const override { return stopWhenOtherActionFinish; }

  // What a frame reads comes first, beside the fields of the action that it reads as well.
  bool stopWhenOtherActionFinish = true;
  /// Chooses and plays anew at each end.
  bool loop = true;

 protected:
  Ref<AnimationState> anim_;

 public:
  std::string animName;
  PlayMode playMode = PlayMode::StopAll;
  float blendTime = 0.3f;
  /// Sent to the machine when the clip, or the rest of the state, is done.
  std::string finishEvent;
  bool stopOnExit = false;
  AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;
  /// Lets a clip fade into itself.
  bool useCrossFadeQueue = false;

 protected:
  void OnEnter() override { DoPlayAnimation(); }
  void OnUpdate() override;
  void OnExit() override;

  virtual std::string GetAnimName() { return animName; }
  /// As a share of the clip's length.
  virtual float GetStartTime() const { return 0; }
  virtual float GetAnimSpeed(const std::string& clipName) const { return 1; }
  virtual WrapMode GetWrapMode() const;
  virtual void DoPlayAnimation();
  virtual void FinishPlayAnimation() { Finish(); }
  void StopAnimation();

  /// None without a model, or for a model without one.
  Handle<ClipPlayer> player() const;
  Handle<AnimationStateHandler> animationStateHandler() const;

 private:
  /// The player's state for the clip, or none. A model makes its states once, one for each name, so the one found
  /// stays its state for that name: it is looked for again only for another player or another name.
  const Ref<AnimationState>& StateOf(const Handle<ClipPlayer>& clips, const std::string& clipName);
  void StartClip(ClipPlayer& clips, AnimationState& state);
  void ReportEnd();

  Ref<AnimationState> found_;
};

}  // namespace tide
