/*
 * Builds a tween from authored fields when the component wakes, and keeps its handle for the
 * reflected controls. The type picks the function that makes the tween, then the shared settings
 * are applied on top. For a field of another component, values pass through JSON on every read and
 * write, and the shape of `to` decides which C++ type carries them.
 */
#include "engine/tween/tween_animation.h"

namespace tide {
namespace {

/// One number, two or three in a list, or a colour.
TweenValue ReadValue(const Json& json) {
  const JsonSettings strict{.onError = nullptr};
  // Null reads as 0, which a missing `to` would give.
  if (json.isNull() || json.isNumber()) return json.isNull() ? 0 : json.AsFloat();
  if (json.items().count() == 2) return FromJsonTree<Vec2>(json, strict);
  if (json.items().count() == 3) return FromJsonTree<Vec3>(json, strict);
  return FromJsonTree<Color>(json, strict);
}

// Both lambdas copy the handle and the name, since the tween calls them long after this function
// has returned.
template <class T>
TweenProperty FieldOf(Handle<Component> owner, const std::string& field) {
  return {[=] { return FromJsonTree<T>(GetFieldValue(*owner, field)); },
          [=](T value) { SetFieldValue(*owner, field, Json::Parse(ToJson(value))); }};
}

// Tests the same shapes as `ReadValue`, so that the property and the end value agree in type: for
// [1, 2] both are a Vec2. A new shape has to be added to both.
TweenProperty FieldOf(Handle<Component> owner, const std::string& field, const Json& example) {
  if (example.isNumber()) return FieldOf<float>(owner, field);
  if (example.items().count() == 2) return FieldOf<Vec2>(owner, field);
  if (example.items().count() == 3) return FieldOf<Vec3>(owner, field);
  return FieldOf<Color>(owner, field);
}

}  // namespace

REFLECT(TweenAnimation) {
  FIELD(type);
  FIELD(target);
  FIELD(component);
  FIELD(field);
  FIELD(from);
  FIELD(to);
  FIELD(relative);
  FIELD(duration);
  FIELD(delay);
  FIELD(ease);
  FIELD(loops);
  FIELD(loopType);
  FIELD(rotateMode);
  FIELD(unscaled);
  FIELD(id);
  FIELD(autoPlay);
  FIELD(autoKill);
  FIELD(onComplete);
  METHOD(Play);
  METHOD(Pause);
  METHOD(Rewind);
  METHOD(Restart);
  METHOD(Complete);
}

void TweenAnimation::CheckContent(ContentCheck& check) const {
  if (to.isNull()) check.Fail("A TweenAnimation needs \"to\"");
  // Only `Field` reads `component` and `field`, so the other types may leave them empty.
  if (type != TweenAnimationType::Field) return;
  const TypeInfo* animated = TypeInfo::Find(component);
  if (!animated || !HasField(*animated, field)) check.Fail(fmt::format("No field {}.{} to animate", component, field));
}

void TweenAnimation::OnWake() {
  // With this component as owner the tween dies with it, even when it animates another object.
  tween_ = CreateTween().SetOwner(this).SetId(id).SetAutoKill(autoKill).SetRelative(relative);
  tween_.SetDelay(delay).SetLoops(loops, loopType).OnComplete({this, [this] { onComplete.Invoke(); }});
  // A punch keeps the ease that `Tweens::PunchScale` gave it, so an authored `ease` has no effect
  // there.
  if (type != TweenAnimationType::PunchScale) tween_.SetEase(ease);
  if (unscaled) tween_.SetUnscaled(*unscaled);
  // Applies the start value right away, so it shows from waking on, through the delay and also
  // while `autoPlay` is off.
  if (!from.isNull()) tween_.From(ReadValue(from));
  if (!autoPlay) tween_.Pause();
}

Tween TweenAnimation::CreateTween() const {
  const Handle<SceneObject> animated = target ? target : object();
  const Vec3 end(ReadValue(to));
  switch (type) {
    case TweenAnimationType::Move: return Tweens::Move(animated, end, duration);
    case TweenAnimationType::LocalMove: return Tweens::LocalMove(animated, end, duration);
    case TweenAnimationType::Rotate: return Tweens::Rotate(animated, end, duration, rotateMode);
    case TweenAnimationType::LocalRotate: return Tweens::LocalRotate(animated, end, duration, rotateMode);
    case TweenAnimationType::Scale: return Tweens::Scale(animated, end, duration);
    case TweenAnimationType::PunchScale: return Tweens::PunchScale(animated, end, duration);
    case TweenAnimationType::Field: return CreateFieldTween(animated);
  }
  // Reached only by a value outside the enum; the empty tween ignores all settings.
  return nullptr;
}

Tween TweenAnimation::CreateFieldTween(Handle<SceneObject> animated) const {
  const TypeInfo* ownerType = TypeInfo::Find(component);
  const Handle<Component> owner = ownerType ? animated->GetComponent(*ownerType) : nullptr;
  // The content check looks only at the type and its field. Whether this object carries such a
  // component is first tested here.
  if (!owner) throw Error(fmt::format("{} has no {} to animate", animated->path(), component));
  return Tweens::To(owner, FieldOf(owner, field, to), ReadValue(to), duration);
}

}  // namespace tide
