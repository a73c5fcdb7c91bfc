/*
 * Tells `MultiGraphicSetter` how each target shows or hides. Texts and images are disabled as
 * components, while a switch has its whole object deactivated.
 */
#include "game/ui/framework/switches/multi_graphic_setter.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

void TextSetter::Show(Text& label, const std::string& text) const {
  label.SetText(text);
  label.SetEnabled(!text.empty());
}

void TextSetter::Hide(Text& label) const { label.SetEnabled(false); }

void IconSetter::Show(Image& image, const Ref<Sprite>& icon) const {
  image.SetSprite(icon);
  image.SetEnabled(icon != nullptr);
}

void IconSetter::Hide(Image& image) const { image.SetEnabled(false); }

void GraphicSwitchSetter::Show(GraphicSwitch& graphicSwitch, const int& option) const {
  // Checked here because `Switch` would turn an index past the last into option 0: with 3 options,
  // 3 must hide the object.
  if (option < 0 || option >= graphicSwitch.NumOfOptions()) return Hide(graphicSwitch);
  // Activated before switching, since a shine starts only on an active object.
  graphicSwitch.object()->SetActive(true);
  graphicSwitch.Switch(option);
}

void GraphicSwitchSetter::Hide(GraphicSwitch& graphicSwitch) const { graphicSwitch.object()->SetActive(false); }

}  // namespace tide
