#pragma once

#include <array>

#include "engine/engine.h"

namespace tide {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// The rectangle of an interface object, anchored within its parent's; y is up. The object's position is the
/// pivot, and moving the object moves the anchored position with it. On a screen canvas, world positions are pixels.
class RectTransform final : public Component {
  REFLECTED(RectTransform, Component)

 public:
  /// The object's rectangle, or none. Quicker than `GetComponent`.
  static RectTransform* Of(const SceneObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  /// The size beyond the distance between the anchors.
  Vec2 sizeDelta() const { return sizeDelta_; }
  /// The pivot, measured from the matching point between the anchors.
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 anchor) { Change(anchorMin_, anchor); }
  void SetAnchorMax(Vec2 anchor) { Change(anchorMax_, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
  void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }
  void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }

  /// The lower left and upper right corners, measured from their anchors.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the object's own space, where the pivot is the origin.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  /// Keeps the anchors.
  void SetSize(Vec2 size);
  void SetSizeAlong(int axis, float length);
  /// Anchors it to the parent's top left, `start` from the left edge (axis 0) or the top edge (axis 1).
  void PlaceAlong(int axis, float start, float length);

  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> worldCorners() const;
  /// The upright box around the corners.
  Rect worldRect() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

  Handle<RectTransform> parentRect() const;

  /// The object's components that shape drawing. Each enters itself as it wakes.
  struct Roles {
    Handle<Canvas> canvas;
    Handle<CanvasGroup> group;
    Handle<Graphic> graphic;
    Handle<RectMask> mask;
  };
  Roles roles;

 protected:
  void OnWake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Resolve(); }

 private:
  void Change(Vec2& field, Vec2 value);
  void Resolve();
  void FollowObject();
  void Place();
  void AnnounceResize();
  Rect ParentArea() const;
  Vec2 AnchorPointIn(Rect parent) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_;
  /// The local position that this last gave the object; any other means that the object was moved.
  Vec2 placedAt_;
  Vec2 anchorPoint_;
  Rect rect_;
  bool resolved_ = false;
  Handle<SceneObject> resolvedUnder_;
};

}  // namespace tide
