/*
 * Registers the mask components' fields, and while a cutout is enabled lets its target's `hole`
 * refer to the image beside the cutout.
 */
#include "engine/ui/graphics/masks.h"

#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(RectMask) { FIELD(padding); }
REFLECT(ImageMask) { FIELD(showMaskGraphic); }
REFLECT(Cutout) { FIELD(target); }

void Cutout::OnEnable() {
  const Handle<Image> shape = GetComponent<Image>();
  shape->isHole = true;
  if (target) target->hole = shape;
}

void Cutout::OnDisable() {
  if (const Handle<Image> shape = GetComponent<Image>()) shape->isHole = false;
  if (target) target->hole = nullptr;
}

}  // namespace tide
