#include "game/ui/stage/hud/facility_marker_hud_control.h"

namespace tide {

REFLECT(FacilityMarkerHudControl) {}

}  // namespace tide
