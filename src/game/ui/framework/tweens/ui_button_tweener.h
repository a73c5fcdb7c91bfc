#pragma once

#include "engine/ui/events/pointer_event.h"

namespace tide {

/// Shrinks a control while it is pressed.
class UIButtonTweener : public Component, public IPointerDownHandler, public IPointerUpHandler {
  REFLECTED(UIButtonTweener, Component)

 public:
  float downSizeValue = 0.9f;
  /// Its own object unless set.
  Handle<SceneObject> target;
  bool createImageLayer = false;

  /// Moves the look into a child, so that the area that takes touches keeps its size.
  void CreateImageLayer();

  void OnPointerDown(const PointerEvent&) override { target->SetLocalScale(Vec3::one * downSizeValue); }
  void OnPointerUp(const PointerEvent&) override { target->SetLocalScale(Vec3::one); }

 protected:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDisable() override;
};

}  // namespace tide
