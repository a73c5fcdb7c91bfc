/*
 * Each kind takes the entry at the chosen index from its own list and writes it to its target.
 * Apart from `SpriteSwitch` they index the list directly, so it needs an entry before the switch
 * is used.
 */
#include "game/ui/framework/switches/graphic_switches.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace tide {

REFLECT(GraphicAlphaSwitch) { FIELD(alphaValues); }

// This kind has no target field: the graphic must be on the switch's own object.
void GraphicAlphaSwitch::Apply(int idx) { GetComponent<Graphic>()->SetAlpha(alphaValues[idx]); }

REFLECT(GraphicColorSwitch) {
  FIELD(colors);
  FIELD(ignoreAlpha);
  FIELD(targetGraphic);
}

void GraphicColorSwitch::Apply(int idx) {
  Graphic& target = OwnUnlessSet(targetGraphic);
  // With `ignoreAlpha`, an opaque stored colour on a target at alpha 0.5 leaves it at 0.5.
  target.SetColor(ignoreAlpha ? colors[idx].WithAlpha(target.color().a) : colors[idx]);
}

void GraphicColorSwitch::AddColorToList() { colors.Add(OwnUnlessSet(targetGraphic).color()); }
// Only the list turns round: of 3 colours the first becomes option 2, while the index and the
// shown colour stay until the next switch.
void GraphicColorSwitch::ReverseList() { std::ranges::reverse(colors); }

REFLECT(GraphicRaycastEnableSwitch) {
  FIELD(stats);
  FIELD(targetGraphic);
}

void GraphicRaycastEnableSwitch::Apply(int idx) { OwnUnlessSet(targetGraphic).raycastTarget = stats[idx]; }

REFLECT(GraphicScaleSwitch) {
  FIELD(scale);
  FIELD(targetTransform);
}

REFLECT(TransformSizeSwitch) {
  FIELD(sizeFactors);
  FIELD(targetTransform);
}

// A factor of 2 gives a scale of 2 on each axis. An empty target stays empty, and the switch's own
// object is scaled.
void TransformSizeSwitch::Apply(int idx) {
  (targetTransform ? targetTransform : object())->SetLocalScale(Vec3::one * sizeFactors[idx]);
}

REFLECT(GraphicSizeSwitch) {
  FIELD(sizes);
  FIELD(targetTransform);
}

void GraphicSizeSwitch::Apply(int idx) { OwnUnlessSet(targetTransform).SetSizeDelta(sizes[idx]); }

REFLECT(SpriteSwitch) {
  FIELD(sprites);
  FIELD(targetImage);
}

Handle<Image> SpriteSwitch::Image() { return &OwnUnlessSet(targetImage); }

void SpriteSwitch::Apply(int idx) {
  const Ref<Sprite> sprite = sprites.ElementAtSafe(idx);
  Image()->SetSprite(sprite);
  // Set both ways, so an option with a sprite brings back an image that an empty one turned off.
  Image()->SetEnabled(sprite != nullptr);
}

REFLECT(TextSwitch) {
  FIELD(textValues);
  FIELD(targetText);
}

void TextSwitch::Apply(int idx) { OwnUnlessSet(targetText).SetText(textValues[idx]); }

REFLECT(TextSizeSwitch) {
  FIELD(sizes);
  FIELD(targetText);
}

void TextSizeSwitch::Apply(int idx) {
  Text& label = OwnUnlessSet(targetText);
  label.bestFit() ? label.SetBestFitMaxSize(sizes[idx]) : label.SetFontSize(sizes[idx]);
}

}  // namespace tide
