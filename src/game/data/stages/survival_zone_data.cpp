/*
 * Registers the fields of a zone and its entity counts, which RandomMapConfig reads from JSON.
 */
#include "game/data/stages/survival_zone_data.h"

namespace tide {

REFLECT(EntityZoneValue) {
  FIELD(Key);
  FIELD(Min);
  FIELD(Max);
  FIELD(GroupSize);
}

REFLECT(SurvivalZoneData) {
  FIELD(mode);
  FIELD(entities);
  FIELD(baseArea);
  FIELD(includePathPoints);
  FIELD(includePaddingPoints);
}

}  // namespace tide
