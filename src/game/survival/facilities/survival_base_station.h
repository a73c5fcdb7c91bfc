#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// The camp's home: unfolds when it is placed, and packs itself into the car.
class SurvivalBaseStation : public RTSEntityBehavior {
  REFLECTED(SurvivalBaseStation, RTSEntityBehavior)

 public:
  Event<> StartOpen;
  Event<> StartClose;
  Event<> OpenCompleted;
  Event<> CloseCompleted;
};

}  // namespace tide
