#include "game/survival/facilities/survival_base_station.h"

namespace tide {

REFLECT(SurvivalBaseStation) {}

}  // namespace tide
