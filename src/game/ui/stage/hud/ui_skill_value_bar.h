#pragma once

#include "engine/engine.h"

namespace tide {

class Image;

/// A row of like cells, lit up to a value.
class UISkillValueBar : public Component {
  REFLECTED(UISkillValueBar, Component)

 public:
  Handle<SceneObject> containerTransform;
  Handle<Image> cellImageTemplate;
  Color onColor;
  Color offColor;
  List<Handle<Image>> cells;

  /// `max` is the number of cells, and `unitVal` what one of them stands for.
  void Setup(float val, float max, float unitVal);
  float Value() const { return currentValue_; }
  void SetValue(float value) { Setup(value, maxValue_, valuePreCell_); }
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value) { Setup(currentValue_, value, valuePreCell_); }
  float ValuePreCell() const { return valuePreCell_; }
  void SetValuePreCell(float value) { Setup(currentValue_, maxValue_, value); }

 private:
  void SetupCells();

  float currentValue_ = 0;
  float maxValue_ = 0;
  float valuePreCell_ = 1;
};

}  // namespace tide
