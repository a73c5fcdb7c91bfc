#include "game/ui/stage/mission_popup.h"

namespace tide {

REFLECT(MissionPopup) {}

}  // namespace tide
