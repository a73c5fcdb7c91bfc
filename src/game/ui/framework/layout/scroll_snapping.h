#pragma once

#include "engine/engine.h"

namespace tide {

class OptionCellContainer;
class RectTransform;
class ScrollView;

/// Keeps a row of tabs in step with the sections of a horizontal list.
class ScrollViewSnapOptions : public Component {
  REFLECTED(ScrollViewSnapOptions, Component)

 public:
  Handle<ScrollView> scrollRect;
  Handle<OptionCellContainer> optionCellContainer;
  /// Section i belongs to tab i.
  List<Handle<RectTransform>> targetRectTransforms;

  /// Measures the sections at the end of the frame.
  void ReloadSelectMap();
  void SnapToOption(int optionIndex);

 protected:
  void OnWake() override;
  void OnFirstFrame() override;

 private:
  struct Section {
    int tab;
    /// How far the content must have moved left for it to be selected.
    float start;
  };

  Routine MeasureSections();
  void SelectSectionInView();

  List<Section> scrollValueXMap_;
};

/// Stops a list from scrolling in a direction in which its content fits.
class ScrollControlOnContentChange : public Component {
  REFLECTED(ScrollControlOnContentChange, Component)

 public:
  /// The one on its object unless set.
  Handle<ScrollView> scrollRect;

 protected:
  void OnWake() override;

 private:
  void OnContentResized();
  bool OverflowsElseRewind(int axis) const;

  bool horizontal_ = false;
  bool vertical_ = false;
};

}  // namespace tide
