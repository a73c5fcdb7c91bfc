#pragma once

#include "engine/ui/ui_component.h"

namespace tide {

/// What the effects of one graphic add up to. The defaults change nothing.
struct EffectValues {
  float grayscale = 0;
  /// Its alpha is how far the picture is covered by it.
  Color fill = Color::clear;
  float blur = 0;
  Color hsvTarget;
  float hsvRange = 0;
  Vec3 hsvShift;
  /// The band of light lies where the screen position times x and y, plus z, is 0, and fades out at 1 and -1.
  Vec3 shineLine;
  float shineBrightness = 0;
};

/// Changes how the graphic on its object is drawn, while it is enabled.
class GraphicEffect : public UIComponent {
  REFLECTED(GraphicEffect, UIComponent)

 public:
  virtual void Apply(EffectValues& values) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Greys the graphic (`effectFactor`), washes it with a colour and blurs it. With the defaults it is plain greyscale.
class UIEffect : public GraphicEffect {
  REFLECTED(UIEffect, GraphicEffect)

 public:
  float effectFactor = 1;
  Color effectColor = Color::white;
  float colorFactor = 0;
  float blurFactor = 0;

  void Apply(EffectValues& values) const override;
};

/// Shifts the colours within `range` of `targetColor`; a range of 1 takes in all. Shifts run from -0.5 to 0.5.
class HsvModifier : public GraphicEffect {
  REFLECTED(HsvModifier, GraphicEffect)

 public:
  Color targetColor = Color::red;
  float range = 1;
  float hue = 0;
  float saturation = 0;
  float value = 0;

  void Apply(EffectValues& values) const override;
};

/// A slanted band of light, which crosses the graphic as `offset` goes from -1 to 1.
class ShineEffect : public GraphicEffect {
  REFLECTED(ShineEffect, GraphicEffect)

 public:
  float offset = -1;
  /// As a share of the way across.
  float width = 0.25f;
  float brightness = 0.6f;

  void Apply(EffectValues& values) const override;
};

}  // namespace tide
