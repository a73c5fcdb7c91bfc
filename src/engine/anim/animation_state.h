#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace tide {

class AnimatedModel;

/// One clip as one player plays it.
class AnimationState : public Object {
 public:
  explicit AnimationState(Ref<AnimationClip> clip);

  const Ref<AnimationClip>& clip() const { return clip_; }
  const std::string& name() const { return clip_->name; }
  /// The model whose state it is.
  const Handle<AnimatedModel>& model() const { return model_; }
  float length() const { return clip_->length; }
  float normalizedTime() const { return time / length(); }
  void SetNormalizedTime(float value) { time = value * length(); }
  /// The moment of the clip that `time` shows.
  float clipTime() const;

  /// From the first call on, the clip moves only the parts given here and those below them.
  void AddMixingPart(Handle<SceneObject> part) { mixingParts_.Add(part); }
  bool Moves(const SceneObject& part) const;
  /// Adds an event for this player alone.
  void AddEvent(ClipEvent event) { addedEvents_.Add(std::move(event)); }

  /// Moves `time` and the fade on, and appends the events that were passed. Setting `time` passes none.
  void Advance(float seconds, List<ClipEvent>& passed);
  /// Fading to 0 ends in `Stop`.
  void FadeTo(float targetWeight, float seconds);
  /// Disables and rewinds.
  void Stop();

  bool enabled() const { return enabled_; }
  /// Plays from where `time` stands; its model moves it on from its next frame.
  void Enable();

  // What a frame reads comes first, together: the clock, the fade, the clip and its events.
  float speed = 1;
  /// Keeps growing past the length while the clip loops or holds its last frame.
  float time = 0;
  float weight = 0;

 private:
  float targetWeight_ = 0;
  float fadeRemaining_ = 0;

 public:
  WrapMode wrapMode;
  /// Higher layers override lower ones, on the parts that they move.
  int layer = 0;

 private:
  friend class AnimatedModel;

  void CollectEvents(float from, float to, List<ClipEvent>& passed) const;

  bool enabled_ = false;
  Ref<AnimationClip> clip_;
  List<ClipEvent> addedEvents_;
  /// Told when the state is enabled, since it moves on only the states that it knows to play.
  Handle<AnimatedModel> model_;
  List<Handle<SceneObject>> mixingParts_;
};

}  // namespace tide
