/*
 * Registers the handler for reflection; its one method is inline in the header.
 */
#include "game/units/animation/animation_state_handler.h"

namespace tide {

REFLECT(AnimationStateHandler) {}

}  // namespace tide
