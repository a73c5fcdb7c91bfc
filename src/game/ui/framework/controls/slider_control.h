#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class Slider;

/// Gives a slider step buttons, and refuses a jump to zero from more than a step away.
class SliderControl : public Component {
  REFLECTED(SliderControl, Component)

 public:
  Handle<Button> positiveButton;
  Handle<Button> negativeButton;
  /// The one on its object unless set.
  Handle<Slider> slider;
  float stepValue = 1;

  void HandleOnValueChanged(float value);
  void HandleClickPositive() { Step(stepValue); }
  void HandleClickNegative() { Step(-stepValue); }
  void OnHandlePointerDown();

 protected:
  void OnWake() override;

 private:
  void Step(float change);

  float lastValue_ = 0;
};

}  // namespace tide
