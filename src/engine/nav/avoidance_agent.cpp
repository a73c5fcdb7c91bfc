/*
 * Keeps the velocity an agent wants and turns it, or the solver's substitute, into a step for the
 * mover. Enabling registers the agent with `AvoidanceSolver`; disabling removes it and clears its
 * wish.
 */
#include "engine/nav/avoidance_agent.h"

#include "engine/nav/avoidance_solver.h"

namespace tide {

REFLECT(AvoidanceAgent) {
  FIELD(radius);
  FIELD(height);
  FIELD(center);
  FIELD(layer);
  FIELD(collidesWith);
  FIELD(locked);
  FIELD(lockWhenNotMoving);
  FIELD(timeHorizon);
  FIELD(debug);
}

void AvoidanceAgent::OnEnable() {
  simulated_ = true;
  RunState<AvoidanceSolver>().agents.Add(this);
}

void AvoidanceAgent::OnDisable() {
  simulated_ = avoiding_ = false;
  desiredVelocity_ = {};
  RunState<AvoidanceSolver>().agents.Remove(this);
}

void AvoidanceAgent::SetTarget(Vec3 point, float speed, float maxSpeed) {
  if (!simulated_) return;
  desiredVelocity_ = (point.xz() - simulatedPosition()).normalized() * speed;
  maxSpeed_ = std::max(speed, maxSpeed);
  // The solver reads this time and treats an agent as standing once it is too old, so a mover must
  // keep calling.
  targetTime_ = Time::now();
  // Overwrites `locked` at each call, in both directions.
  if (lockWhenNotMoving) locked = speed < 0.001f;
}

Vec3 AvoidanceAgent::CalculateMovementDelta(float deltaTime) const {
  if (locked) return Vec3::zero;
  const Vec2 step = (avoiding_ ? avoidingVelocity_ : desiredVelocity_) * deltaTime;
  return {step.x, 0, step.y};
}

}  // namespace tide
