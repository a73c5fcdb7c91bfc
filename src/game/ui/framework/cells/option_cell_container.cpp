#include "game/ui/framework/cells/option_cell_container.h"

namespace tide {

REFLECT(OptionCellContainer) {}

}  // namespace tide
