#include "game/units/movement/survival_movement_controller.h"

namespace tide {

REFLECT(SurvivalMovementController) {}

}  // namespace tide
