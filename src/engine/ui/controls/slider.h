#pragma once

#include "engine/ui/controls/selectable.h"

namespace tide {

/// A value in a range, rising to the right or, if `vertical`, upwards. Not interactable, it serves as a bar.
class Slider : public Selectable, public IDragOwner {
  REFLECTED(Slider, Selectable)

 public:
  /// Each spans, or travels along, its own parent. A fill that is a filled image gets its amount set instead.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  bool wholeNumbers = false;
  bool vertical = false;
  AuthoredEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps, and raises `onValueChanged` if the value then differs. So does a change of the range.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  float normalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue_, maxValue_, share)); }

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override { return Accepts(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void ShowValue();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
};

}  // namespace tide
