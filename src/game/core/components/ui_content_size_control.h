#pragma once

#include "engine/engine.h"

namespace tide {

class LayoutElement;
class RectTransform;
class UIBehaviourEventListener;

/// Gives a layout element a preferred size that follows another rectangle's, within limits.
class UIContentSizeControl : public Component {
  REFLECTED(UIContentSizeControl, Component)

 public:
  Handle<RectTransform> refRect;
  Handle<LayoutElement> targetLayout;
  Vec2 sizeFacter;
  Vec2 minSize;
  Vec2 maxSize;
  /// Added after the limits are applied.
  Vec2 offset;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnDimensionsChanged();

  Handle<UIBehaviourEventListener> listener_;
};

}  // namespace tide
