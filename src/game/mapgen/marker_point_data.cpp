/*
 * Registers the marker name, count and group size for reflection.
 */
#include "game/mapgen/marker_point_data.h"

namespace tide {

REFLECT(MarkerPointData) {
  FIELD(marker);
  FIELD(count);
  FIELD(groupSize);
}

}  // namespace tide
