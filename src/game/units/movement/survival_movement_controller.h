#pragma once

#include "engine/engine.h"
#include "engine/nav/nav_agent.h"

namespace tide {

/// Walks a unit along its paths.
class SurvivalMovementController : public NavAgent {
  REFLECTED(SurvivalMovementController, NavAgent)

 public:
  void StopPath();
};

}  // namespace tide
