#include "game/ui/stage/minimap/minimap_icon.h"

namespace tide {

REFLECT(MinimapIcon) {}

}  // namespace tide
