/*
 * Registers the control settings for reflection under their member names.
 */
#include "game/data/game_control_config.h"

namespace tide {

REFLECT(GameControlConfig) {
  FIELD(TargetFacility);
  FIELD(SelectAndFocus);
}

}  // namespace tide
