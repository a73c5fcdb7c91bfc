/*
 * Shows a row of options and reports the chosen one. Each cell copies its state from the
 * OptionCellInfo that the container finds for its index, and the selection calls of the base
 * classes then keep selected_ and the switches in step.
 */
#include "game/ui/framework/cells/option_cell_container.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

REFLECT(OptionCellInfo) {
  FIELD(icon);
  FIELD(text).RefersTo("text");
  FIELD(selected);
  FIELD(isActive);
  FIELD(priority);
  FIELD(intValue);
}

REFLECT(OptionCellContainer) {
  FIELD(numberOfCell);
  FIELD(optionInfos);
  FIELD(defaultCellInfo);
}

void OptionCellContainer::OnCellSelected(int cellIndex) {
  // The base moves the selection first, so listeners find the cells already updated.
  Super::OnCellSelected(cellIndex);
  OptionCellSelected.Invoke(*this, GetOptionCellInfo(cellIndex));
}

REFLECT(OptionCell) {
  FIELD(iconImage);
  FIELD(valueText);
  FIELD(selectSwitches);
  FIELD(disableSwitches);
}

void OptionCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Ref<OptionCellInfo> info = container.As<OptionCellContainer>()->GetOptionCellInfo(index);
  if (info->icon && iconImage) iconImage->SetSprite(info->icon);
  // Has to follow the base call, which clears selected_; the row may start out selected.
  selected_ = info->selected;
  isActive = info->isActive;
  SwitchAll(selectSwitches, selected_);
  SwitchAll(disableSwitches, isActive);
  if (!info->text.empty() && valueText) valueText->SetText(info->text);
}

void OptionCell::OnCellSelected() {
  // Sets selected_, which the switches below read, so it must come first.
  Super::OnCellSelected();
  SwitchAll(selectSwitches, selected_);
}

void OptionCell::OnCellDeselected() {
  Super::OnCellDeselected();
  SwitchAll(selectSwitches, selected_);
}

// The switches are on for an available option, hence the negation: DisableCell(true) sends them
// false. isActive keeps the row's value.
void OptionCell::DisableCell(bool disable) { SwitchAll(disableSwitches, !disable); }

}  // namespace tide
