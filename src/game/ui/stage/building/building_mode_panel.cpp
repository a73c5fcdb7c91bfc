#include "game/ui/stage/building/building_mode_panel.h"

namespace tide {

REFLECT(BuildingModePanel) {}

}  // namespace tide
