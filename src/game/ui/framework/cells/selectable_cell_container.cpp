#include "game/ui/framework/cells/selectable_cell_container.h"

namespace tide {

REFLECT(SelectableCellContainer) {}

}  // namespace tide
