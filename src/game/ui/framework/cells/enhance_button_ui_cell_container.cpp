/*
 * Passes the gestures of a cell's buttons on to its list, along with the cell and button index.
 * Presses and releases are always wired, the other gestures by the flags of the list.
 */
#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"

#include "game/ui/framework/controls/enhance_button.h"

namespace tide {

REFLECT(EnhanceButtonUICellContainer) {
  FIELD(activeOnHoldEvent);
  FIELD(activeOnDoubleClickEvent);
  FIELD(activeOnDragEvent);
  FIELD(activeOnDragEnterEvent);
  FIELD(activeOnDragExitEvent);
}

REFLECT(EnhanceButtonUICell) {}

void EnhanceButtonUICell::Initialize(Handle<UICellContainer> container, int index) {
  // Must come first: it sets `cellContainer`, from which `list()` reads the flags.
  InitButtons(container, index);
  for (int i = 0; i < buttons.count(); ++i) WireGestures(i);
}

void EnhanceButtonUICell::WireGestures(int buttonIndex) {
  const Handle<EnhanceButton> button = buttons[buttonIndex].As<EnhanceButton>();
  // A plain button has no such gestures and keeps just the click from `InitButtons`.
  if (!button) return;
  const auto wire = [&](Event<>& event, void (EnhanceButtonUICell::*report)(int)) {
    event.Clear();
    // Called through a member pointer to a virtual method, so an override in a derived cell is the
    // one that runs.
    event.Add(this, [this, report, buttonIndex] { (this->*report)(buttonIndex); });
  };
  wire(button->onPress, &Self::OnCellButtonPressed);
  wire(button->onRelease, &Self::OnCellButtonReleased);
  // The flags are read during wiring, so turning one on reaches a cell at its next `Initialize`.
  if (list()->activeOnHoldEvent) wire(button->onHold, &Self::OnCellButtonHeld);
  if (list()->activeOnDoubleClickEvent) wire(button->onDoubleClick, &Self::OnCellButtonDoubleClicked);
  if (list()->activeOnDragEvent) wire(button->onDrag, &Self::OnCellButtonDragged);
  if (list()->activeOnDragEnterEvent) wire(button->onDragEnter, &Self::OnCellButtonDragEntered);
}

}  // namespace tide
