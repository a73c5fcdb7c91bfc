#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Chooses where a unit goes when it has nothing else to do.
class MovementAI : public RTSEntityBehavior {
  REFLECTED(MovementAI, RTSEntityBehavior)
};

}  // namespace tide
