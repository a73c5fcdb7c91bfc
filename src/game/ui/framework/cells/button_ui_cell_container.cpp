/*
 * Wires the buttons of a cell so that a click reaches the container with the cell's index and the
 * button's position.
 */
#include "game/ui/framework/cells/button_ui_cell_container.h"

#include "engine/ui/controls/button.h"
#include "game/core/component_extensions.h"
#include "game/ui/framework/tweens/ui_button_tweener.h"

namespace tide {

REFLECT(ButtonUICellContainer) {}

REFLECT(ButtonUICell) { FIELD(buttons); }

void ButtonUICell::InitButtons(Handle<UICellContainer> container, int index) {
  cellContainer = container.As<ButtonUICellContainer>();
  cellIndex = index;
  for (int i = 0; i < buttons.count(); ++i) {
    // Cells can be initialised again, and a listener left from before would report one click
    // twice.
    buttons[i]->onClick.Clear();
    // `i` is captured by value, so each button keeps its own position after the loop.
    buttons[i]->onClick.Add(this, [this, i] { OnCellButtonClicked(i); });
  }
}

void ButtonUICell::SetButtonsEnable(bool enable) {
  for (Handle<Button> button : buttons) {
    button->SetInteractable(enable);
    GetAndSetEnable<UIButtonTweener>(button, enable);
  }
}

}  // namespace tide
