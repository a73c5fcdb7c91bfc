#include "game/ui/stage/entity_command_panel.h"

namespace tide {

REFLECT(EntityCommandPanel) {}

}  // namespace tide
