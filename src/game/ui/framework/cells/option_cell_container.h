#pragma once

#include "game/ui/framework/cells/selectable_cell_container.h"

namespace tide {

/// A row of options, of which one is selected.
class OptionCellContainer : public SelectableCellContainer {
  REFLECTED(OptionCellContainer, SelectableCellContainer)
};

}  // namespace tide
