#pragma once

#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

/// A list of cells with buttons.
class ButtonUICellContainer : public UICellContainer {
  REFLECTED(ButtonUICellContainer, UICellContainer)

 public:
  /// Takes the index of the cell, then that of the button within it.
  using CellButtonClickedCallback = Event<int, int>;

  CellButtonClickedCallback CellButtonClicked;
};

}  // namespace tide
