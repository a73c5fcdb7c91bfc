#pragma once

#include "game/survival/facilities/survival_production_facility.h"
#include "game/world/entity/entity_events.h"

namespace tide {

/// A broken object that morphs into its repaired form once a hero has mended it.
class SurvivalRepairable : public SurvivalProductionFacility {
  REFLECTED(SurvivalRepairable, SurvivalProductionFacility)

 public:
  Event<Object&, const EntityEventArgs&> EntityRepaired;
};

}  // namespace tide
