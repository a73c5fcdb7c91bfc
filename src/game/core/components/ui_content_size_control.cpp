/*
 * Subscribes to size changes of one rectangle and turns each into a preferred width and height for
 * a layout element, until teardown removes the subscription.
 */
#include "game/core/components/ui_content_size_control.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/framework/cells/ui_behaviour_event_listener.h"

namespace tide {

REFLECT(UIContentSizeControl) {
  FIELD(refRect);
  FIELD(targetLayout);
  FIELD(sizeFacter);
  FIELD(minSize);
  FIELD(maxSize);
  FIELD(offset);
}

void UIContentSizeControl::OnWake() {
  listener_ = refRect->AddOrGetComponent<UIBehaviourEventListener>();
  listener_->onRectTransformDimensionsChanged.Add(this, &UIContentSizeControl::OnDimensionsChanged);
}

void UIContentSizeControl::OnTeardown() {
  if (listener_) listener_->onRectTransformDimensionsChanged.RemoveAll(this);
}

void UIContentSizeControl::OnDimensionsChanged() {
  // With a width of 200, a factor of 0.5, limits of 50 and 80 and an offset of 10, 100 is clamped
  // to 80 and ends as 90, above the maximum.
  const Vec2 size = refRect->size() * sizeFacter;
  targetLayout->SetPreferredWidth(Clamp(size.x, minSize.x, maxSize.x) + offset.x);
  targetLayout->SetPreferredHeight(Clamp(size.y, minSize.y, maxSize.y) + offset.y);
}

}  // namespace tide
