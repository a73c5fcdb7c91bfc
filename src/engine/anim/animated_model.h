#pragma once

#include "engine/anim/animation_state.h"
#include "engine/scene/component.h"

namespace tide {

class Renderer;
struct RuntimeOptions;

/// When parts are moved. Time and events always run; a model without renderers is always moved.
ENUM(AnimationCullingType, AlwaysAnimate, BasedOnRenderers);

/// What `ClipPlayer` and `Animator` share: the states of the clips, their clock, and posing the parts below.
class AnimatedModel : public Component {
  REFLECTED(AnimatedModel, Component)

 public:
  /// In the order of the clips.
  const List<Ref<AnimationState>>& states() const;
  /// None for a clip that the model lacks.
  Ref<AnimationState> GetState(std::string_view clipName) const;
  /// Poses the parts now, seen or not.
  void Sample();

  // What a frame reads comes first, beside the component's own flags.
  AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;
  bool unscaledTime = false;

 private:
  /// `playing_` has never been gathered: the first gathering reads every state.
  bool rescan_ = true;
  /// A state stopped or was enabled: the frame after looks for the states that have ended and the copies let go.
  bool spent_ = true;
  bool listed_ = false;
  /// A state was enabled since `playing_` was gathered, and is in `enabledSince_`.
  bool gather_ = false;
  /// The enabled states in the order of `allStates_`, as they stood when one was last enabled or stopped; those
  /// stopped since are skipped. A frame reads these alone.
  List<AnimationState*> playing_;
  std::optional<List<Handle<Renderer>>> renderers_;

 public:
  List<Ref<ClipSet>> clips;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The states, followed by the copies that are playing.
  const List<Ref<AnimationState>>& allStates() const;
  Ref<AnimationState> AddCopyOf(const AnimationState& state);
  /// Runs each frame before time moves on.
  virtual void BeforeAdvance() {}
  /// Calls `visit` with every enabled state, in no promised order, and perhaps with one more than once.
  template <class Visit>
  void ForEachEnabledState(Visit visit) {
    if (rescan_) {
      for (const Ref<AnimationState>& state : allStates()) {
        if (state->enabled()) visit(*state);
      }
      return;
    }
    for (List<AnimationState*>* states : {&playing_, &enabledSince_}) {
      for (AnimationState* state : *states) {
        if (state->enabled()) visit(*state);
      }
    }
  }

 private:
  friend class AnimationSystem;
  friend class AnimationState;

  struct Part {
    Handle<SceneObject> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    PartOffset shown;
    PartOffset blended;
    PartOffset layerSum;
    float layerWeight = 0;
  };

  void Advance(const RuntimeOptions& options);
  void FindPlaying();
  /// Gathers `playing_` anew from itself and `enabledSince_`, in the order of `allStates_`.
  void GatherPlaying();
  /// Stops the states that have ended and lets go of the copies that have stopped.
  void EndSpentStates();
  bool NeedsPose(const RuntimeOptions& options);
  int BindPart(const std::string& name);
  const List<int>& BindClip(const Ref<AnimationClip>& clip);
  void BlendLayer(int layer);
  void ApplyFields(const AnimationState& state);

  mutable List<Ref<AnimationState>> states_;
  mutable List<Ref<AnimationState>> allStates_;
  List<Part> parts_;
  /// For each track of a clip, its index in `parts_` or -1.
  Map<Ref<AnimationClip>, List<int>> bindings_;
  /// Those enabled since `playing_` was gathered. With `playing_` they hold every enabled state, so that neither
  /// a fade nor a gathering reads the states that rest.
  List<AnimationState*> enabledSince_;
  List<AnimationState*> gathered_;
};

}  // namespace tide
