/*
 * Fills an icon cell from its container's row and deals cells out to group objects. The base
 * container calls Reset, then Initialize, which reads icon and text by index and hands them to the
 * Set overloads; these skip a part that is not assigned.
 */
#include "game/ui/framework/cells/icon_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/component_extensions.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/switches/multi_graphic_setter.h"

namespace tide {

REFLECT(IconCell) {
  FIELD(iconImage);
  FIELD(valueText);
  FIELD(graphicSwitch);
}

void IconCell::Initialize(Handle<UICellContainer> container, int index) {
  if (container) {
    const Handle<IconCellContainer> list = container.As<IconCellContainer>();
    Set(list->GetIcon(index), list->GetValueText(index));
  }
  object()->SetActive(true);
}

void IconCell::Reset() {
  SetEnable(iconImage, false);
  SetEnable(valueText, false);
  // This picks the bool overload, so it turns graphicSwitch to false. Initialize does not touch
  // the switch, so a mark has to be set after the reload.
  Set(false);
}

void IconCell::Set(const Ref<Sprite>& icon, const std::string& text) {
  Set(icon);
  Set(text);
}

void IconCell::Set(const Ref<Sprite>& icon) {
  if (iconImage) IconSetter(iconImage).SetValue(icon, 0);
}

void IconCell::Set(const std::string& text) {
  if (valueText) TextSetter(valueText).SetValue(text, 0);
}

void IconCell::Set(int switchIdx) {
  if (graphicSwitch) graphicSwitch->Switch(switchIdx);
}

void IconCell::Set(bool value) {
  if (graphicSwitch) graphicSwitch->Switch(value);
}

void IconCell::SetTextColor(Color color) { valueText->SetColor(color); }

REFLECT(IconCellContainer) {
  FIELD(numberOfCell);
  FIELD(iconSprites);
  FIELD(valueTexts);
  FIELD(groupTransforms);
  FIELD(groupSizes);
}

void IconCellContainer::SetGroups(const List<int>& sizes) {
  groupSizes = sizes;
  // Runs on across the groups: sizes 2 and 3 put cells 0 and 1 in the first, 2 to 4 in the second.
  // The sizes used must not add up to more than the cells built.
  int next = 0;
  for (int group = 0; group < std::min(sizes.count(), groupTransforms.count()); ++group) {
    for (int i = 0; i < sizes[group]; ++i) cells_[next++]->SetParent(groupTransforms[group], false);
  }
}

}  // namespace tide
