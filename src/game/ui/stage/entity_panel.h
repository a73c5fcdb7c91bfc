#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Unit;

/// Opens the popup that goes with the selection.
class EntityPanel : public UIPanel {
  REFLECTED(EntityPanel, UIPanel)

 public:
  /// Shows the selected heroes' inventory, or clears the popup slot.
  void UpdateCharInventoryPanel();
  /// Closes the popups of entities.
  void Hide();

 private:
  void OnSelectChanged(int selectedIdx);

  Handle<Unit> activeUnit_;
};

}  // namespace tide
