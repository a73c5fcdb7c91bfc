#include "engine/nav/nav_agent.h"

#include <cstring>

#include "engine/nav/avoidance_agent.h"
#include "engine/nav/nav_system.h"

namespace tide {
namespace {

/// Even with an end-reached distance of 0 it has arrived this near.
constexpr float kMinReach = 0.01f;
/// In full speeds a second: how fast it speeds up by default, and how fast a drift to the side dies away.
constexpr float kDefaultAcceleration = 4;
constexpr float kGrip = 10;
/// In degrees: a smaller turn is no turn. The tangent is that of just under it.
constexpr float kLeastTurn = 0.01f;
constexpr float kSmallTurnTangent = 1.72e-4f;

}  // namespace

REFLECT(NavAgent) {
  FIELD(maxSpeed);
  FIELD(acceleration);
  FIELD(rotationSpeed);
  FIELD(endReachedDistance);
  FIELD(slowdownTime);
  FIELD(radius);
  FIELD(repathInterval);
  FIELD(traversableTags);
  FIELD(canMove);
  FIELD(canSearch);
  FIELD(updateRotation);
  FIELD(clampToMesh);
  FIELD(slowWhenNotFacingTarget);
}

void NavAgent::OnWake() { avoidance_ = GetComponent<AvoidanceAgent>(); }

void NavAgent::OnDisable() {
  CancelPathRequest();
  ClearPath();
  planarVelocity = {};
}

void NavAgent::OnFrame() {
  if (ShouldRecalculatePath()) RequestPath();
  if (canMove && Time::delta() > 0) FinalizeMovement(Steer(Time::delta()));
}

bool NavAgent::ShouldRecalculatePath() const {
  if (!canSearch || pathPending() || !destination.isFinite() || Time::now() - requestTime_ < repathInterval)
    return false;
  return blocked_ || destination != requestedDestination_ || pathMeshVersion_ != RunState<NavSystem>().meshVersion();
}

void NavAgent::SubmitPathRequest(int requestId) {
  if (!destination.isFinite()) return;
  onSearchPath();
  CancelPathRequest();
  requestTime_ = Time::now();
  requestedStart_ = movedObject()->position();
  requestedDestination_ = destination;
  ticket_ = Navigation::RequestPath(
      {requestedStart_, destination, requestId, traversableTags, {this, &NavAgent::OnPathCalculated}});
}

void NavAgent::CancelPathRequest() {
  if (!pathPending()) return;
  Navigation::CancelPath(std::exchange(ticket_, 0));
  requestedDestination_ = Vec3::infinity;
}

void NavAgent::OnPathCalculated(const NavPath& result) {
  ticket_ = 0;
  blocked_ = false;
  pathMeshVersion_ = RunState<NavSystem>().meshVersion();
  OnPathComplete(result);
}

void NavAgent::OnPathComplete(const NavPath& result) {
  if (!result.error) FollowPath(result);
}

void NavAgent::FollowPath(const NavPath& path) {
  path_ = path;
  reachedEnd_ = false;
  // It has walked on since it asked. Only from off the mesh does it go to the path's start.
  const bool startedOnMesh = path.corners.count() > 1 && Distance(path.corners[0].xz(), requestedStart_.xz()) < 0.02f;
  SetNextCorner(startedOnMesh ? 1 : 0);
  const Vec2 position = movedObject()->position().xz();
  PassCorners(position);
  CheckArrival(position);
}

void NavAgent::ClearPath() {
  path_ = {};
  reachedEnd_ = false;
  requestedDestination_ = Vec3::infinity;
  SetNextCorner(0);
}

void NavAgent::SetNextCorner(int index) {
  nextCorner_ = index;
  lengthAfterCorner_ = 0;
  for (int i = index + 1; i < path_.corners.count(); ++i) {
    lengthAfterCorner_ += Distance(path_.corners[i - 1].xz(), path_.corners[i].xz());
  }
}

void NavAgent::PassCorners(Vec2 position) {
  while (nextCorner_ + 1 < path_.corners.count()) {
    const Vec2 corner = path_.corners[nextCorner_].xz();
    const Vec2 previous = nextCorner_ > 0 ? path_.corners[nextCorner_ - 1].xz() : requestedStart_.xz();
    if (Distance(position, corner) > radius && Dot(position - corner, corner - previous) < 0) return;
    SetNextCorner(nextCorner_ + 1);
  }
}

float NavAgent::remainingDistance() const { return RemainingDistanceFrom(movedObject()->position().xz()); }

float NavAgent::RemainingDistanceFrom(Vec2 position) const {
  if (!hasPath()) return kInfinity;
  return Distance(position, path_.corners[nextCorner_].xz()) + lengthAfterCorner_;
}

bool NavAgent::CheckArrival(Vec2 position) { return !reachedEnd_ && ArriveWithin(RemainingDistanceFrom(position)); }

bool NavAgent::ArriveWithin(float remaining) {
  if (reachedEnd_ || remaining > std::max(endReachedDistance, kMinReach)) return false;
  reachedEnd_ = true;
  OnTargetReached();
  return true;
}

NavAgent::Pose NavAgent::Steer(float deltaTime) {
  Vec3 position = movedObject()->position();
  PassCorners(position.xz());
  float remaining = RemainingDistanceFrom(position.xz());
  // Whoever heard of the arrival may have stopped it or moved it; else the path and the position are as they were.
  if (ArriveWithin(remaining)) {
    position = movedObject()->position();
    remaining = RemainingDistanceFrom(position.xz());
  }
  if (!hasPath()) {
    planarVelocity = {};
    return FinalStep(position, deltaTime, 0, 0);
  }
  Accelerate((path_.corners[nextCorner_].xz() - position.xz()).normalized() * maxSpeed, deltaTime);
  return FinalStep(position, deltaTime, remaining, SlowdownFactor(remaining));
}

void NavAgent::Accelerate(Vec2 wanted, float deltaTime) {
  const float rate = acceleration > 0 ? acceleration : maxSpeed * kDefaultAcceleration;
  const Vec2 heading = wanted.normalized();
  const float forward = std::max(Dot(planarVelocity, heading), 0.0f);
  const Vec2 drift = planarVelocity - heading * forward;
  planarVelocity = heading * MoveTowards(forward, wanted.magnitude(), rate * deltaTime) +
                   drift.normalized() * MoveTowards(drift.magnitude(), 0, std::max(rate, maxSpeed * kGrip) * deltaTime);
}

Vec2 NavAgent::AccelerationToReach(Vec2 offset, Vec2 targetVelocity, Vec3 forward, float deltaTime) const {
  const float rate = acceleration > 0 ? acceleration : maxSpeed * kDefaultAcceleration;
  const float distance = offset.magnitude();
  Vec2 wanted = targetVelocity;
  if (distance > kMinReach) {
    const Vec2 heading = offset / distance;
    const float endSpeed = std::min(targetVelocity.magnitude(), maxSpeed);
    const float reachSpeed = std::min(maxSpeed, std::sqrt(endSpeed * endSpeed + 2 * rate * distance));
    // Half speed while it faces away, full once it faces the point.
    const float facing = Clamp01(Dot(forward.xz().normalized(), heading));
    wanted = heading * (reachSpeed * (0.5f + 0.5f * facing));
  }
  if (!(deltaTime > 0)) return {};
  // Along the way it speeds up and slows down at its own rate; what goes sideways dies away quickly.
  const Vec2 change = wanted - planarVelocity;
  const Vec2 heading = wanted.magnitude() > 0 ? wanted.normalized() : change.normalized();
  const float along = Dot(change, heading);
  const Vec2 across = change - heading * along;
  const float alongLimit = rate * deltaTime, acrossLimit = std::max(rate, maxSpeed * kGrip) * deltaTime;
  return (heading * Clamp(along, -alongLimit, alongLimit) +
          across.normalized() * std::min(across.magnitude(), acrossLimit)) /
         deltaTime;
}

float NavAgent::SlowdownFactor(float distance) const {
  const float brakingDistance = maxSpeed * slowdownTime;
  return distance < brakingDistance ? std::sqrt(distance / brakingDistance) : 1;
}

NavAgent::Pose NavAgent::FinalStep(Vec3 position, float deltaTime, float remainingDistance, float slowdownFactor) {
  LimitVelocity(slowdownFactor);
  AimAvoidance(position, remainingDistance);
  const Vec3 step = AvoidingStep(deltaTime, remainingDistance, 0);
  return {position + step, TurnTowards(step, rotationSpeed * deltaTime * slowdownFactor)};
}

void NavAgent::LimitVelocity(float slowdownFactor) {
  float limit = maxSpeed * slowdownFactor;
  if (slowWhenNotFacingTarget && updateRotation) {
    limit *= Clamp(Dot(planarVelocity.normalized(), movedObject()->forward().xz()) + 0.7f, 0.2f, 1);
  }
  const float speed = planarVelocity.magnitude();
  if (speed > limit && speed > 0) planarVelocity *= std::max(limit, 0.0f) / speed;
}

void NavAgent::AimAvoidance(Vec3 position, float remainingDistance) {
  if (!avoidance_ || !avoidance_->isSimulated()) return;
  avoidance_->SetTarget(position + ClampMagnitude(velocity(), remainingDistance), planarVelocity.magnitude(), maxSpeed);
}

Vec3 NavAgent::AvoidingStep(float deltaTime, float remainingDistance, float threshold) const {
  const Vec3 direct = ClampMagnitude(velocity() * deltaTime, remainingDistance);
  if (!avoidance_ || !avoidance_->insideVelocityObstacle()) return direct;
  const Vec3 avoiding = avoidance_->CalculateMovementDelta(deltaTime);
  return Distance(direct, avoiding) < threshold ? direct : avoiding;
}

Quat NavAgent::TurnTowards(Vec3 direction, float maxDegrees) const {
  const Quat current = movedObject()->rotation();
  if (direction.xz().sqrMagnitude() < 1e-10f || maxDegrees <= 0) return current;
  // A walker that has not turned since its last step has a rotation of the same bits, and so the same facing.
  if (std::memcmp(&current, &facedRotation_, sizeof current) != 0) {
    facedRotation_ = current;
    facing_ = (current * Vec3::forward).xz();
  }
  const Vec2 facing = facing_;
  const float across = facing.y * direction.x - facing.x * direction.z;
  const float along = Dot(facing, direction.xz());
  // A walker heading straight on turns by less than a hundredth of a degree in most steps, and that needs no arc
  // tangent: an angle whose tangent is under `kSmallTurnTangent` is under 0.00986 degrees, a margin that no rounding of
  // the arc tangent or of the bound comes near. Every other case, and NaN, works the angle out.
  if (along > 0 && std::abs(across) < along * kSmallTurnTangent) return current;
  const float turn = std::atan2(across, along) * kRadToDeg;
  if (std::abs(turn) < kLeastTurn) return current;
  return (Quat::AngleAxis(Clamp(turn, -maxDegrees, maxDegrees), Vec3::up) * current).normalized();
}

void NavAgent::FinalizeMovement(Pose next) {
  const Handle<SceneObject> moved = movedObject();
  if (!next.position.isFinite()) return;
  const Vec3 from = moved->position();
  const bool turns = updateRotation && next.rotation != moved->rotation();
  if (next.position != from) moved->SetPosition(clampToMesh ? ClampToMesh(from, next.position) : next.position);
  if (turns) moved->SetRotation(next.rotation);
}

Vec3 NavAgent::ClampToMesh(Vec3 from, Vec3 to) {
  const NavMesh* mesh = RunState<NavSystem>().mesh();
  if (!mesh) return to;
  const Vec3 reached = mesh->Slide(whereabouts_, from, to, traversableTags);
  // Pushed off its path and up against an edge, it needs a new one.
  blocked_ |= !reachedEnd_ && (reached - from).xz().sqrMagnitude() < (to - from).xz().sqrMagnitude() / 4;
  return reached;
}

}  // namespace tide
