#include "game/survival/clock/survival_upkeep.h"

namespace tide {

REFLECT(SurvivalUpkeep) {}

}  // namespace tide
