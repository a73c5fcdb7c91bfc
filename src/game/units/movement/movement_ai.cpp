#include "game/units/movement/movement_ai.h"

namespace tide {

REFLECT(MovementAI) {}

}  // namespace tide
