#pragma once

#include "game/units/movement/survival_movement_controller.h"

namespace tide {

/// Flies straight at its destination, over whatever lies between.
class SurvivalFlyingMovementController : public SurvivalMovementController {
  REFLECTED(SurvivalFlyingMovementController, SurvivalMovementController)

 public:
  void OnEntityCreated() override;
  /// Sets off at once. There is no request, so the answer is always `INVALID_PATH_REQUEST_ID`.
  int TrySearchPath() override;
  bool IsAccepted(int) const override { return true; }
  void SearchPath() override;
  void ResetEndReachedDistance() override;

 protected:
  bool ShouldRecalculatePath() const override { return false; }
  Pose Steer(float deltaTime) override;
  void OnTargetReached() override;

 private:
  Vec3 steeringTarget_ = Vec3::infinity;
};

}  // namespace tide
