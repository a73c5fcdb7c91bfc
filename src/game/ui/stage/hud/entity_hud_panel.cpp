#include "game/ui/stage/hud/entity_hud_panel.h"

namespace tide {

REFLECT(EntityHudPanel) {}

}  // namespace tide
