#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_component.h"

namespace tide {

/// Tells when its object's rectangle changes size.
class UIBehaviourEventListener : public UIComponent {
  REFLECTED(UIBehaviourEventListener, UIComponent)

 public:
  Event<> onRectTransformDimensionsChanged;

 protected:
  void OnRectSizeChanged() override { onRectTransformDimensionsChanged.SafeInvoke(); }
};

}  // namespace tide
