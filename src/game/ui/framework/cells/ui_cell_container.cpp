#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

REFLECT(UICellContainer) {}

}  // namespace tide
