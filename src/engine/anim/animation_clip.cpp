/*
 * Turns the curves of a clip into offsets from the rest pose, lists the fields that are stored for
 * clips, and joins several clip sets into one list with a single clip for each name.
 */
#include "engine/anim/animation_clip.h"

namespace tide {

namespace {

Vec3 EvaluateAxes(const List<Curve>& axes, float time) {
  // A track without curves of this kind adds no offset. Any other list must hold three curves,
  // since x, y and z are read without a check.
  if (axes.empty()) return {};
  return {axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
}

}  // namespace

REFLECT(PartTrack) {
  FIELD(part);
  FIELD(position);
  FIELD(rotation);
  FIELD(growth);
}

REFLECT(FieldTrack) {
  FIELD(part);
  FIELD(component);
  FIELD(field);
  FIELD(member);
  FIELD(curve);
}

REFLECT(ClipEvent) {
  FIELD(time);
  FIELD(functionName);
  FIELD(stringParameter);
}

REFLECT(AnimationClip) {
  FIELD(name);
  FIELD(length);
  FIELD(wrapMode);
  FIELD(parts);
  FIELD(fields);
  FIELD(events);
}

REFLECT(ClipSet) { FIELD(clips); }

PartOffset PartTrack::Evaluate(float time) const {
  return {EvaluateAxes(position, time), EvaluateAxes(rotation, time), EvaluateAxes(growth, time)};
}

List<Ref<AnimationClip>> ClipSet::Merge(const List<Ref<ClipSet>>& sets) {
  Map<std::string, Ref<AnimationClip>> byName;
  for (const Ref<ClipSet>& set : sets) {
    for (const Ref<AnimationClip>& clip : set->clips) byName[clip->name] = clip;
  }
  return byName.Values();
}

}  // namespace tide
