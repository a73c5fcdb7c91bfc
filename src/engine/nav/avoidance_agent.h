#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Finds velocities that keep clear of other agents, while it is enabled. It moves nothing itself: the mover
/// calls `SetTarget` and asks for `CalculateMovementDelta`. The solver runs ten times a second.
class AvoidanceAgent : public Component {
  REFLECTED(AvoidanceAgent, Component)

 public:
  float radius = 0.5f;
  float height = 2;
  /// The height of its middle above the object.
  float center = 1;
  /// Bits of the game's choosing. It gives way to the agents whose `layer` shares one with `collidesWith`.
  int layer = 1;
  int collidesWith = -1;
  /// Holds its place, so that others go round it.
  bool locked = false;
  bool lockWhenNotMoving = false;
  /// How many seconds it looks ahead.
  float timeHorizon = 1;
  bool debug = false;

  /// False while it is switched off.
  bool isSimulated() const { return simulated_; }
  /// Where it stands in the ground plane.
  Vec2 simulatedPosition() const { return position().xz(); }

  /// It heads for `point` at `speed`, and may go up to `maxSpeed` to get out of the way.
  virtual void SetTarget(Vec3 point, float speed, float maxSpeed);
  /// Whether the velocity it wants would run it into another agent.
  bool insideVelocityObstacle() const { return avoiding_; }
  /// The step in the ground plane for a frame of that length; zero while locked.
  Vec3 CalculateMovementDelta(float deltaTime) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AvoidanceSolver;

  bool simulated_ = false;
  bool avoiding_ = false;
  Vec2 desiredVelocity_;
  Vec2 avoidingVelocity_;
  float maxSpeed_ = 0;
  double targetTime_ = 0;
  /// Where it stood in the solver's order by x the last time; the next sort starts from there.
  int solverRank_ = 0;
};

}  // namespace tide
