/*
 * Turns anchors, pivot, size and anchored position into the object's local position and a
 * rectangle relative to its pivot. This happens on first need, and again once the parent has
 * changed. The object can also be moved directly: `FollowObject` reads such a move back into the
 * anchored position, and has to run before `Place` writes the position out. A changed rectangle is
 * passed on to the children first, then to the parent's layout group and the object's components.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace tide {

REFLECT(RectTransform) {
  PROPERTY(anchorMin, SetAnchorMin);
  PROPERTY(anchorMax, SetAnchorMax);
  PROPERTY(pivot, SetPivot);
  PROPERTY(sizeDelta, SetSizeDelta);
  PROPERTY(anchoredPosition, SetAnchoredPosition);
  // Kept with the settings, so that a position differing from the last placed one can still be
  // recognised after loading.
  FIELD(placedAt_);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
  for (Component* component : object.rawComponents()) {
    // Compares the exact type, so a class derived from `RectTransform` would not be found.
    if (&component->GetType() == &StaticType()) return static_cast<RectTransform*>(component);
  }
  return nullptr;
}

Handle<RectTransform> RectTransform::parentRect() const {
  const Handle<SceneObject> parent = object()->parent();
  return parent ? Of(*parent) : nullptr;
}

Vec2 RectTransform::anchoredPosition() const {
  if (resolved_) const_cast<RectTransform*>(this)->FollowObject();
  return anchoredPosition_;
}

Rect RectTransform::rect() const {
  const_cast<RectTransform*>(this)->Resolve();
  return rect_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Takes in a direct move first, which `Place` would otherwise overwrite.
  if (resolved_) FollowObject();
  anchorMin_ = min;
  anchorMax_ = max;
  if (resolved_) Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The offsets count from the anchors: min (10, 10) and max (110, 60) with a centred pivot give
  // the position (60, 35) and the size (100, 50).
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

// Reverses the sum in `Place`: under a parent 200 wide with anchors from 0 to 1, a width of 150
// needs a delta of -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentArea().size() * (anchorMax_ - anchorMin_)); }

void RectTransform::SetSizeAlong(int axis, float length) {
  Vec2 delta = sizeDelta_;
  delta[axis] = length - ParentArea().size()[axis] * (anchorMax_ - anchorMin_)[axis];
  SetSizeDelta(delta);
}

void RectTransform::PlaceAlong(int axis, float start, float length) {
  // The anchors are about to meet in one point, which removes any stretched part, so the full
  // current size becomes the delta. This keeps the length on the other axis.
  sizeDelta_ = size();
  FollowObject();
  anchorMin_ = anchorMax_ = Vec2::up;
  sizeDelta_[axis] = length;
  // Layout counts down from the top while y points up. A start of 10 and a length of 40 with a
  // centred pivot give 30 across, or -30 down.
  anchoredPosition_[axis] = axis == 0 ? start + length * pivot_.x : -start - length * (1 - pivot_.y);
  Place();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const Vec2 min = rect().min(), max = rect().max();
  const Mat4& matrix = object()->localToWorld();
  return {matrix.MultiplyPoint({min.x, min.y, 0}), matrix.MultiplyPoint({min.x, max.y, 0}),
          matrix.MultiplyPoint({max.x, max.y, 0}), matrix.MultiplyPoint({max.x, min.y, 0})};
}

Rect RectTransform::worldRect() const {
  Vec3 min = Vec3::infinity, max = -Vec3::infinity;
  for (Vec3 corner : worldCorners()) {
    min = Min(min, corner);
    max = Max(max, corner);
  }
  return Rect::MinMax(min.xy(), max.xy());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  // Called for its effect: resolving may move the object, so it must happen before the matrix is
  // read.
  rect();
  // Solved in the plane, so that depth and its scale play no part.
  const Mat4& matrix = object()->localToWorld();
  const Vec2 right = matrix.column(0).xy(), up = matrix.column(1).xy(), offset = screenPoint - matrix.position().xy();
  const float area = right.x * up.y - right.y * up.x;
  // The rectangle is flattened or seen edge-on, so no single local point matches; infinity lies in
  // no finite rectangle.
  if (area == 0) return {kInfinity, kInfinity};
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
  rect();
  return object()->TransformPoint({localPoint.x, localPoint.y, 0}).xy();
}

void RectTransform::OnEnable() { Layout::MarkParentDirty(*this); }
void RectTransform::OnDisable() { Layout::MarkParentDirty(*this); }

void RectTransform::Change(Vec2& field, Vec2 value) {
  // Until it is first resolved, the object may still be being read or copied.
  if (resolved_) FollowObject();
  if (field == value) return;
  field = value;
  if (resolved_) Place();
}

void RectTransform::Resolve() {
  if (resolved_ && resolvedUnder_ == object()->parent()) return;
  const Rect parent = ParentArea();
  // Set before `FollowObject`, which calls back into this method and would otherwise recurse
  // without end. The anchor point must be current by then too, since the anchored position is
  // measured from it.
  resolved_ = true;
  resolvedUnder_ = object()->parent();
  anchorPoint_ = AnchorPointIn(parent);
  FollowObject();
  Place();
}

void RectTransform::FollowObject() {
  Resolve();
  const Vec2 position = object()->localPosition().xy();
  if (position == placedAt_) return;
  // If the anchor point is at x 40 and the object was moved from 50 to 70, the anchored x becomes
  // 30.
  anchoredPosition_ = position - anchorPoint_;
  placedAt_ = position;
}

void RectTransform::Place() {
  const Rect parent = ParentArea();
  anchorPoint_ = AnchorPointIn(parent);
  placedAt_ = anchorPoint_ + anchoredPosition_;
  const Vec3 position = object()->localPosition();
  if (position.xy() != placedAt_) object()->SetLocalPosition({placedAt_.x, placedAt_.y, position.z});

  const Vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect area{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Stores the new area before announcing it, because the children read it while they are placed.
  // The area is relative to the pivot, so merely moving announces nothing.
  if (std::exchange(rect_, area) != area) AnnounceResize();
}

void RectTransform::AnnounceResize() {
  for (SceneObject* child : object()->rawChildren()) {
    RectTransform* rect = Of(*child);
    if (!rect) continue;
    rect->FollowObject();
    rect->Place();
  }
  // Children are placed even before this component wakes; only layout marks and callbacks wait for
  // that.
  if (!hasWoken()) return;
  Layout::MarkParentDirty(*this);
  for (const Handle<UIComponent>& component : GetComponents<UIComponent>()) {
    if (component && component->hasWoken()) Guarded([&] { component->OnRectSizeChanged(); });
  }
}

Rect RectTransform::ParentArea() const {
  const Handle<RectTransform> parent = parentRect();
  return parent ? parent->rect() : Rect();
}

Vec2 RectTransform::AnchorPointIn(Rect parent) const {
  // For a parent reaching from -100 to 100, anchors at 0 and 1 with a pivot of 0.25 give -100 +
  // 200 * 0.25 = -50.
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace tide
