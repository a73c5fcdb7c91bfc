/*
 * Registers the game's button type, which adds no fields of its own.
 */
#include "game/ui/framework/cells/enhance_button.h"

namespace tide {

REFLECT(EnhanceButton) {}

}  // namespace tide
