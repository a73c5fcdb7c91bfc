#include "game/survival/facilities/survival_repairable.h"

namespace tide {

REFLECT(SurvivalRepairable) {}

}  // namespace tide
