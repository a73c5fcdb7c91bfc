#pragma once

#include "engine/ui/rect_transform.h"

namespace tide {

/// The room that something asks for along one axis (0 across, 1 down). Negative values say nothing.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  /// Its share of what is left once everything has its preferred size.
  float flexible = -1;
};

/// A component that asks for room. On one object, a higher priority overrules a lower; equals take the largest.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual LayoutSize Measure(int axis) = 0;
  virtual int layoutPriority() const { return 0; }
};

/// Layout is done for what has changed, once a frame before drawing. Widths are settled before heights.
namespace Layout {

void MarkDirty(RectTransform& rect);
/// For a child that came, went or changed its size.
void MarkParentDirty(const RectTransform& child);
/// Lays out the rectangle and everything below it now.
void RebuildNow(Handle<RectTransform> rect);
/// Does now all that the end of the frame would: fits the canvases and lays out what has changed.
void UpdateCanvases();

/// What the object's enabled components ask for together; never negative.
LayoutSize Measure(const RectTransform& rect, int axis);
/// How many rebuilds the run has done.
int rebuildCount();

}  // namespace Layout
}  // namespace tide
