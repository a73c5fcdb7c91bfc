/*
 * Registers the hook types for reflection, with no fields of their own.
 */
#include "game/mapgen/layout/layout_hooks.h"

namespace tide {

REFLECT(LayoutListener) {}
REFLECT(ItemSpawnListener) {}
REFLECT(MarkerEmitter) {}

}  // namespace tide
