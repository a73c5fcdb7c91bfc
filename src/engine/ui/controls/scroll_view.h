#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace tide {

/// Lets `content`, a child of `viewport`, be dragged and flung, on unscaled time.
class ScrollView : public UIComponent, public IPointerDownHandler, public IDragOwner, public IWheelHandler {
  REFLECTED(ScrollView, UIComponent)

 public:
  Handle<RectTransform> content;
  /// Its own rectangle, if content names none.
  Handle<RectTransform> viewport;
  /// Stretched along their parents to show which part is in view; hidden while everything is.
  Handle<RectTransform> horizontalThumb;
  Handle<RectTransform> verticalThumb;
  bool horizontal = false;
  bool vertical = true;
  /// Whether it gives at the ends and springs back.
  bool elastic = true;
  /// The share of a fling's speed that is left after a second.
  float decelerationRate = 0.1f;
  /// Raised late in a frame in which the content has moved, with the normalized position.
  AuthoredEvent<Vec2> onValueChanged;

  /// (0, 1) shows the top left; this is also the value of each scroll bar. Setting it stops a fling.
  Vec2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2::zero; }

  void OnPointerDown(const PointerEvent& event) override { StopMovement(); }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { dragging_ = false; }
  void OnWheel(float notches) override;

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  /// Along one axis: how much of the content is hidden in all, and how much of that lies left of or below the view.
  struct Travel {
    float range = 0;
    float hiddenBefore = 0;
    /// How far the content must move to be within its limits.
    float Overshoot() const { return hiddenBefore - Clamp(hiddenBefore, 0, range); }
  };

  RectTransform& view() const { return viewport ? *viewport : *rectTransform(); }
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Travel TravelAlong(int axis) const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float position);
  void MoveContent(int axis, float distance);
  void Coast(int axis, float seconds);
  void ShowThumb(int axis, Handle<RectTransform> thumb) const;

  bool dragging_ = false;
  Vec2 dragStart_;
  Vec2 contentAtDragStart_;
  Vec2 velocity_;
  Vec2 lastPosition_;
};

}  // namespace tide
