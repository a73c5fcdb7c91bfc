/*
 * Provides the base through which layout components report changes, and two components built on
 * it. Setters go through `Set`, which queues a rebuild when a value differs, as do enabling and
 * disabling. A `LayoutElement` answers measuring with stored numbers, while a `ContentSizeFitter`
 * acts during the gathering step of a rebuild.
 */
#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace tide {

/// A component whose presence and settings affect layout.
class LayoutComponent : public UIComponent {
  REFLECTED(LayoutComponent, UIComponent)

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

  void MarkDirty();
  // Marks only when `Assign` reports a change, so that setting the same value every frame causes
  // no rebuilds.
  template <class T>
  void Set(T& field, T value) {
    if (Assign(field, value)) MarkDirty();
  }
};

/// Overrules the room that its object asks of a layout group. Negative values leave things as they are.
class LayoutElement : public LayoutComponent, public ILayoutElement {
  REFLECTED(LayoutElement, LayoutComponent)

 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  float minWidth() const { return sizes_[0].min; }
  float minHeight() const { return sizes_[1].min; }
  float preferredWidth() const { return sizes_[0].preferred; }
  float preferredHeight() const { return sizes_[1].preferred; }
  float flexibleWidth() const { return sizes_[0].flexible; }
  float flexibleHeight() const { return sizes_[1].flexible; }
  void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
  void SetMinWidth(float width) { Set(sizes_[0].min, width); }
  void SetMinHeight(float height) { Set(sizes_[1].min, height); }
  void SetPreferredWidth(float width) { Set(sizes_[0].preferred, width); }
  void SetPreferredHeight(float height) { Set(sizes_[1].preferred, height); }
  void SetFlexibleWidth(float share) { Set(sizes_[0].flexible, share); }
  void SetFlexibleHeight(float share) { Set(sizes_[1].flexible, share); }

  LayoutSize Measure(int axis) override { return sizes_[axis]; }
  // Above the default of 0, so its non-negative values replace those of an image or group on the
  // object.
  int layoutPriority() const override { return 1; }

 private:
  bool ignoreLayout_ = false;
  // Indexed by axis, 0 for width and 1 for height. Every value starts at -1, which leaves the
  // matter to other components.
  LayoutSize sizes_[2];
};

ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rectangle to what its object's text, image or layout group asks for.
class ContentSizeFitter : public LayoutComponent {
  REFLECTED(ContentSizeFitter, LayoutComponent)

 public:
  FitMode horizontalFit() const { return horizontalFit_; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode mode) { Set(horizontalFit_, mode); }
  void SetVerticalFit(FitMode mode) { Set(verticalFit_, mode); }

  void Fit(int axis);

 protected:
  // Queues another fit when something else resizes the rectangle. The resize made by `Fit` itself
  // is not queued again while its root is being rebuilt.
  void OnRectSizeChanged() override { MarkDirty(); }

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace tide
