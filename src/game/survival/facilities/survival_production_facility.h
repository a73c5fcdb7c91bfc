#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// A facility that works through a queue of recipes.
class SurvivalProductionFacility : public RTSEntityBehavior {
  REFLECTED(SurvivalProductionFacility, RTSEntityBehavior)
};

}  // namespace tide
