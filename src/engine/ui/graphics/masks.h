#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tide {

/// Hides, and keeps touches from, whatever below it lies outside its rectangle.
class RectMask : public UIComponent {
  REFLECTED(RectMask, UIComponent)

 public:
  Padding padding;

 protected:
  void OnWake() override { rectTransform()->roles.mask = this; }
};

/// Also trims what is below it to the shape of its object's image. Of nested shapes the innermost counts.
class ImageMask : public RectMask {
  REFLECTED(ImageMask, RectMask)

 public:
  bool showMaskGraphic = true;
};

/// Turns its object's image into a hole of that shape in another graphic.
class Cutout : public UIComponent {
  REFLECTED(Cutout, UIComponent)

 public:
  Handle<Graphic> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tide
