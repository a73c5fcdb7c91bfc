/*
 * Fills a dialog's button cells from the row that contains them and switches whole cells, or the
 * whole row, between usable and unusable. The container holds the row's data and each cell pulls
 * its own entry by index in Initialize, so the data must be in place before the cells are built.
 */
#include "game/ui/framework/popups/popup_button_cell.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/component_extensions.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/tweens/ui_button_tweener.h"

namespace tide {

namespace {

// Hides the label's object when the text is empty, so an unused label leaves no blank element; a
// missing label is skipped.
void ShowText(Handle<Text> label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->object()->SetActive(!text.empty());
}

}  // namespace

REFLECT(PopupButtonCell) {
  FIELD(iconImage);
  FIELD(priceText);
  FIELD(buttonText);
  FIELD(colorTypeSwitches);
  FIELD(interactableSwitches);
  FIELD(uIButtonTweener);
}

void PopupButtonCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // The row is used unchecked, so this cell can only live in a PopupButtonCellContainer.
  const Handle<PopupButtonCellContainer> row = container.As<PopupButtonCellContainer>();
  Set(row->GetIcon(index), row->GetButtonText(index));
  SetColorTypeSwitches(row->GetButtonColorType(index));
  object()->SetActive(true);
}

void PopupButtonCell::Reset() {
  // Empty texts also hide both labels. Initialize fills only buttonText, so the price stays hidden
  // until other code sets it.
  ShowText(priceText, "");
  ShowText(buttonText, "");
}

void PopupButtonCell::Set(const Ref<Sprite>& icon, const std::string& text) {
  if (iconImage) {
    iconImage->SetSprite(icon);
    iconImage->object()->SetActive(icon != nullptr);
  }
  ShowText(buttonText, text);
}

void PopupButtonCell::SetColorTypeSwitches(int colorType) { SwitchAll(colorTypeSwitches, colorType); }

bool PopupButtonCell::Interactable() const {
  // One usable button is enough, and a cell without buttons answers false.
  return buttons.Any([](Handle<Button> button) { return button->interactable(); });
}

void PopupButtonCell::SetInteractable(bool interactable) {
  for (Handle<Button> button : buttons) button->SetInteractable(interactable);
  SwitchAll(interactableSwitches, interactable);
  SetEnable(uIButtonTweener, interactable);
}

REFLECT(PopupButtonCellContainer) {
  FIELD(numberOfCell);
  FIELD(iconSprites);
  FIELD(buttonTexts).RefersTo("text");
  FIELD(buttonColorTypes);
}

bool PopupButtonCellContainer::CellInteractable() const {
  for (int i = 0; i < numberOfCell; ++i) {
    // Indices without a cell are skipped, so a row that is not built yet answers false.
    if (const auto cell = GetCell<PopupButtonCell>(i); cell && cell->Interactable()) return true;
  }
  return false;
}

void PopupButtonCellContainer::SetCellInteractable(bool interactable) {
  for (int i = 0; i < numberOfCell; ++i) {
    if (const auto cell = GetCell<PopupButtonCell>(i)) cell->SetInteractable(interactable);
  }
}

}  // namespace tide
