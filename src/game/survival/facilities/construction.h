#pragma once

#include "game/survival/facilities/survival_production_facility.h"

namespace tide {

/// A building site, whose one product is the building.
class Construction : public SurvivalProductionFacility {
  REFLECTED(Construction, SurvivalProductionFacility)
};

}  // namespace tide
