/*
 * Holds a value within a range and places a fill and a handle by its share of that range. Drags,
 * setters and range changes all end in Set, which rounds, clamps and shows the value before it
 * raises the event, so listeners find the slider up to date.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(Slider) {
  FIELD(fillRect);
  FIELD(handleRect);
  FIELD(wholeNumbers);
  FIELD(vertical);
  FIELD(minValue_);
  FIELD(maxValue_);
  FIELD(value_);
  FIELD(onValueChanged);
  METHOD(SetValue);
}

void Slider::SetMinValue(float value) {
  if (Assign(minValue_, value)) SetValue(value_);
}

void Slider::SetMaxValue(float value) {
  if (Assign(maxValue_, value)) SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Super::OnPointerDown(event);
  const bool onHandle = handleRect && handleRect->ContainsScreenPoint(event.position);
  // A press on the handle leaves the value alone until the drag moves; elsewhere the value jumps
  // to the pointer.
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Accepts(event)) return;
  const Handle<RectTransform> moving = handleRect ? handleRect : fillRect;
  const Handle<RectTransform> track = moving ? moving->parentRect() : rectTransform();
  const int axis = vertical ? 1 : 0;
  const Rect area = track->rect();
  // On a track from 0 to 200 with a range of 0 to 10, a pointer at 50 gives 2.5, or 3 with
  // `wholeNumbers`.
  SetNormalizedValue(InverseLerp(area.min()[axis], area.max()[axis], track->ScreenToLocal(event.position)[axis]));
}

void Slider::OnEnable() {
  Super::OnEnable();
  SetValueWithoutNotify(value_);
}

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) value = minValue_;
  // Clamping comes last, so a fractional limit wins over whole numbers: with a maximum of 2.5, 2.6
  // rounds to 3 and ends as 2.5.
  const bool changed = Assign(value_, Clamp(wholeNumbers ? std::round(value) : value, minValue_, maxValue_));
  // Needed even for an unchanged value: 5 moves from 0.5 to 0.25 of the way when the maximum goes
  // from 10 to 20.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const float share = normalizedValue();
  const Vec2 end = vertical ? Vec2(1, share) : Vec2(share, 1);
  if (handleRect) handleRect->SetAnchors(vertical ? Vec2(0, share) : Vec2(share, 0), end);
  if (!fillRect) return;
  const Handle<Image> fill = fillRect->GetComponent<Image>();
  if (fill && fill->type() == ImageType::Filled) {
    fill->SetFillAmount(share);
  } else {
    fillRect->SetAnchors(Vec2::zero, end);
  }
}

}  // namespace tide
