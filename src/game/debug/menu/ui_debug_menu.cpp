/*
 * Hooks a row's close button to its own click event from the first frame until teardown, and lists
 * the fields reflected for the row and the menu.
 */
#include "game/debug/menu/ui_debug_menu.h"

#include "game/ui/framework/controls/enhance_button.h"

namespace tide {

REFLECT(DebugOptionCellContainer) {
  FIELD(closeButton);
  FIELD(index);
}

void DebugOptionCellContainer::ShowCloseButton(bool show) { closeButton->object()->SetActive(show); }

void DebugOptionCellContainer::OnFirstFrame() {
  Super::OnFirstFrame();
  closeButton->onClick.Add(this, &DebugOptionCellContainer::OnCloseClicked);
}

void DebugOptionCellContainer::OnTeardown() {
  // The button may be gone by teardown, hence the check.
  if (closeButton) closeButton->onClick.Remove(this, &DebugOptionCellContainer::OnCloseClicked);
  Super::OnTeardown();
}

REFLECT(UIDebugMenu) {
  FIELD(root);
  FIELD(bottomLeftButton);
  FIELD(bottomRightButton);
  FIELD(containerTemplate);
  FIELD(containerParent);
}

}  // namespace tide
