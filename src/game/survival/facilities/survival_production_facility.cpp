#include "game/survival/facilities/survival_production_facility.h"

namespace tide {

REFLECT(SurvivalProductionFacility) {}

}  // namespace tide
