#include "game/ui/framework/cells/ui_cell.h"

namespace tide {

REFLECT(UICell) {}

}  // namespace tide
