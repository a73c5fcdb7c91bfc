#include "game/survival/facilities/survival_campfire.h"

namespace tide {

REFLECT(SurvivalCampfire) {}

}  // namespace tide
