/*
 * Lists the fields of the facility, campfire, resource and camp car records, so that reflection
 * can read and write them.
 */
#include "game/world/records/facility_records.h"

#include "game/core/timing/timer.h"
#include "game/world/records/entity_data.h"

namespace tide {

REFLECT(ProductionFacilityData) {
  FIELD(progress);
  FIELD(productionQueue);
}

REFLECT(CampfireData) { FIELD(temperature); }

REFLECT(SurivalResourceData) {
  FIELD(quantity);
  FIELD(replenishTimer);
}

REFLECT(MainCampCarData) { FIELD(facilitiesDataDict); }

}  // namespace tide
