#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

REFLECT(ButtonUICellContainer) {}

}  // namespace tide
