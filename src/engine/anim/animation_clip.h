#pragma once

#include "engine/assets/asset.h"

namespace tide {

/// What a clip does at its end: stop, start over, or hold its last frame and play on.
ENUM(WrapMode, Once, Loop, ClampForever);

/// How far a part is from its rest pose. Offsets add up, so that clips blend and fit any model with such parts.
struct PartOffset {
  Vec3 position;
  /// Euler degrees.
  Vec3 rotation;
  /// 0 keeps the rest scale; 1 doubles it.
  Vec3 growth;

  PartOffset operator+(const PartOffset& b) const {
    return {position + b.position, rotation + b.rotation, growth + b.growth};
  }
  PartOffset operator*(float weight) const { return {position * weight, rotation * weight, growth * weight}; }
};

/// The movement of one named part. Each list is empty, or has a curve for x, y and z.
struct PartTrack {
  REFLECTED_STRUCT(PartTrack)

  PartOffset Evaluate(float time) const;

  /// The name of an object below the player, a path from it, or "." for the player's own object.
  std::string part;
  List<Curve> position;
  List<Curve> rotation;
  List<Curve> growth;
};

/// A number in a reflected field of a part's component, over time. It is set, not blended.
struct FieldTrack {
  REFLECTED_STRUCT(FieldTrack)

  std::string part;
  std::string component;
  std::string field;
  /// For a vector or colour: "x", "a" and so on.
  std::string member;
  Curve curve;
};

/// A call of a `METHOD` on the components of the player's object, made when a clip passes `time`.
struct ClipEvent {
  REFLECTED_STRUCT(ClipEvent)

  float time = 0;
  std::string functionName;
  std::string stringParameter;
};

/// Keyframes on the named parts of a model.
class AnimationClip : public Record {
  REFLECTED(AnimationClip, Record)

 public:
  std::string name;
  float length = 1;
  WrapMode wrapMode = WrapMode::Once;
  List<PartTrack> parts;
  List<FieldTrack> fields;
  List<ClipEvent> events;
};

/// The clips that models of one build share. Baked from a `kind: clips` document.
class ClipSet : public Asset {
  REFLECTED(ClipSet, Asset)

 public:
  /// The clips of all the sets in order, where a later clip takes the place of an earlier one of its name.
  static List<Ref<AnimationClip>> Merge(const List<Ref<ClipSet>>& sets);

  List<Ref<AnimationClip>> clips;
};

}  // namespace tide
