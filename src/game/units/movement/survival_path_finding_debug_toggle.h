#pragma once

#include "engine/scene/component.h"

namespace tide {

class SurvivalMovementController;

/// Shows the destination, the avoidance agent and the path of the controller beside it.
class SurvivalPathFindingDebugToggle : public Component {
  REFLECTED(SurvivalPathFindingDebugToggle, Component)

 public:
  bool debug = false;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  Handle<SurvivalMovementController> controller_;
};

}  // namespace tide
