#pragma once

#include "engine/nav/avoidance_agent.h"

namespace tide {

/// An avoidance agent that also holds its place when it is as good as there.
class SurvivalRVOController : public AvoidanceAgent {
  REFLECTED(SurvivalRVOController, AvoidanceAgent)

 public:
  void SetTarget(Vec3 point, float speed, float maxSpeed) override;
  void UpdateLockState(float speed, float distanceToTarget);

  float stationarySpeedThreshold = 0.001f;
  /// `SetTarget` compares it with a squared distance.
  float stationaryDistanceThreshold = 0.01f;

 protected:
  void OnLateFrame() override;
};

}  // namespace tide
