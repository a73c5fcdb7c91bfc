/*
 * Registers the marker for reflection; it has no fields of its own.
 */
#include "game/stage/player_start_location.h"

namespace tide {

REFLECT(PlayerStartLocation) {}

}  // namespace tide
