#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

/// A list of cells that can be selected.
class SelectableCellContainer : public ButtonUICellContainer {
  REFLECTED(SelectableCellContainer, ButtonUICellContainer)
};

}  // namespace tide
