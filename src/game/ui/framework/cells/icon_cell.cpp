#include "game/ui/framework/cells/icon_cell.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/graphic_switch.h"

namespace tide {

REFLECT(IconCell) {
  FIELD(iconImage);
  FIELD(valueText);
  FIELD(graphicSwitch);
}

void IconCell::Set(const Ref<Sprite>& icon, const std::string& text) {
  Set(icon);
  Set(text);
}

void IconCell::Set(const Ref<Sprite>& icon) {
  if (!iconImage) return;
  iconImage->SetSprite(icon);
  iconImage->SetEnabled(icon != nullptr);
}

void IconCell::Set(const std::string& text) {
  if (!valueText) return;
  valueText->SetText(text);
  valueText->SetEnabled(!text.empty());
}

void IconCell::Set(bool value) {
  if (graphicSwitch) graphicSwitch->Switch(value);
}

}  // namespace tide
