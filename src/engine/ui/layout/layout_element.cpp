/*
 * Registers the layout settings, and sizes a fitted rectangle to what the components on its object
 * ask for together.
 */
#include "engine/ui/layout/layout_element.h"

namespace tide {

REFLECT(LayoutComponent) {}

void LayoutComponent::MarkDirty() {
  // Settings assigned before waking queue nothing.
  if (hasWoken()) Layout::MarkDirty(*rectTransform());
}

REFLECT(LayoutElement) {
  PROPERTY(ignoreLayout, SetIgnoreLayout);
  PROPERTY(minWidth, SetMinWidth);
  PROPERTY(minHeight, SetMinHeight);
  PROPERTY(preferredWidth, SetPreferredWidth);
  PROPERTY(preferredHeight, SetPreferredHeight);
  PROPERTY(flexibleWidth, SetFlexibleWidth);
  PROPERTY(flexibleHeight, SetFlexibleHeight);
}

REFLECT(ContentSizeFitter) {
  PROPERTY(horizontalFit, SetHorizontalFit);
  PROPERTY(verticalFit, SetVerticalFit);
}

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  // A group on the same object must have gathered this axis already, as its `Measure` returns
  // stored sizes.
  const LayoutSize size = Layout::Measure(*rectTransform(), axis);
  rectTransform()->SetSizeAlong(axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

}  // namespace tide
