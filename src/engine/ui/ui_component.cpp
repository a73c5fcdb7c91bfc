/*
 * Keeps the rectangle's handle after the first call, and fetches it again whenever the handle
 * tests false.
 */
#include "engine/ui/ui_component.h"

namespace tide {

REFLECT(UIComponent) {}

Handle<RectTransform> UIComponent::rectTransform() const {
  if (!rectTransform_) rectTransform_ = AddOrGetComponent<RectTransform>();
  return rectTransform_;
}

}  // namespace tide
