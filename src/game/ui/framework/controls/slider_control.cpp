/*
 * Links a slider to two step buttons and keeps its last accepted value in lastValue_, which is
 * used to undo unwanted changes.
 */
#include "game/ui/framework/controls/slider_control.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"

namespace tide {

REFLECT(SliderControl) {
  FIELD(positiveButton);
  FIELD(negativeButton);
  FIELD(slider);
  FIELD(stepValue);
  METHOD(OnHandlePointerDown);
}

void SliderControl::OnWake() {
  // Without a slider set, the object must have one, as it is used right away.
  if (!slider) slider = GetComponent<Slider>();
  slider->onValueChanged.Add(this, &SliderControl::HandleOnValueChanged);
  lastValue_ = slider->value();
  if (positiveButton) positiveButton->onClick.Add(this, &SliderControl::HandleClickPositive);
  if (negativeButton) negativeButton->onClick.Add(this, &SliderControl::HandleClickNegative);
}

void SliderControl::HandleOnValueChanged(float value) {
  // With a step of 1, a drop from 5 to 0 is put back to 5, while 1 to 0 is accepted. lastValue_
  // must stay unchanged here.
  if (value == 0 && lastValue_ > stepValue) return slider->SetValue(lastValue_);
  lastValue_ = value;
}

void SliderControl::Step(float change) {
  slider->SetValue(slider->value() + change);
  // Read back from the slider, which may have limited the sum to its range.
  lastValue_ = slider->value();
}

void SliderControl::OnHandlePointerDown() { slider->SetValue(lastValue_); }

}  // namespace tide
