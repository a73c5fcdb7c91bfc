#include "game/ui/stage/entity_panel.h"

namespace tide {

REFLECT(EntityPanel) {}

}  // namespace tide
