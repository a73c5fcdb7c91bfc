/*
 * Feeds effect settings to the drawing of a graphic: each component joins the effects list of its
 * object's graphic while enabled, and its Apply overwrites its own fields of the EffectValues
 * passed in. Two of a kind therefore do not add up; the last one applied wins.
 */
#include "engine/ui/graphics/effects.h"

#include "engine/ui/graphics/graphic.h"

namespace tide {

REFLECT(GraphicEffect) {}

void GraphicEffect::OnEnable() {
  if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->effects.Add(this);
}

void GraphicEffect::OnDisable() {
  if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->effects.Remove(this);
}

REFLECT(UIEffect) {
  FIELD(effectFactor);
  FIELD(effectColor);
  FIELD(colorFactor);
  FIELD(blurFactor);
}

void UIEffect::Apply(EffectValues& values) const {
  values.grayscale = Clamp01(effectFactor);
  values.fill = effectColor.WithAlpha(Clamp01(colorFactor));
  values.blur = Clamp01(blurFactor);
}

REFLECT(HsvModifier) {
  FIELD(targetColor);
  FIELD(range);
  FIELD(hue);
  FIELD(saturation);
  FIELD(value);
}

void HsvModifier::Apply(EffectValues& values) const {
  values.hsvTarget = targetColor;
  values.hsvRange = range;
  values.hsvShift = {hue, saturation, value};
}

REFLECT(ShineEffect) {
  FIELD(offset);
  FIELD(width);
  FIELD(brightness);
}

void ShineEffect::Apply(EffectValues& values) const {
  constexpr Vec2 kAcross{0.87f, -0.5f};
  const Rect area = rectTransform()->worldRect();
  // Half the rectangle's extent along kAcross, whose y is negative, hence the minus. A 100 by 50
  // rectangle gives (87 + 25) / 2 = 56, and a width of 0.25 a half band of 14.
  const float reach = (area.width * kAcross.x - area.height * kAcross.y) / 2;
  const float halfBand = reach * width;
  if (halfBand <= 0 || std::abs(offset) >= 1) return;
  // At an offset of 1 the middle would lie 56 + 14 = 70 from the centre, just clear of the
  // rectangle, so the test above can stop there.
  const float middle = Dot(area.center(), kAcross) + offset * (reach + halfBand);
  values.shineLine = Vec3(kAcross.x, kAcross.y, -middle) / halfBand;
  values.shineBrightness = brightness;
}

}  // namespace tide
