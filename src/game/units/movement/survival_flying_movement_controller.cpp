#include "game/units/movement/survival_flying_movement_controller.h"

#include "game/core/geometry/collider_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalFlyingMovementController) {}

void SurvivalFlyingMovementController::OnEntityCreated() {
  Super::OnEntityCreated();
  useNavMeshColldierCut = useRVOController = shouldCheckStuck = clampToMesh = false;
  if (unit_) endReachedDistance = unit_->CollectRange() + kArrivalMargin;
}

void SurvivalFlyingMovementController::ResetEndReachedDistance() {
  endReachedDistance = GetShortestRadius(unit_->entityCollider()) + kArrivalMargin;
}

int SurvivalFlyingMovementController::TrySearchPath() {
  SearchPath();
  return pathRequestId = INVALID_PATH_REQUEST_ID;
}

void SurvivalFlyingMovementController::SearchPath() {
  pathCompleted = false;
  canMove = true;
  steeringTarget_ = destination;
}

NavAgent::Pose SurvivalFlyingMovementController::Steer(float deltaTime) {
  const Pose here{movedObject()->position(), movedObject()->rotation()};
  // On the ground plane: it never climbs, so a destination at another height would be out of reach for ever.
  const float distance = Distance(here.position.xz(), destination.xz());
  if (!steeringTarget_.isFinite() || (distance <= endReachedDistance && !pathCompleted)) {
    ForceReachTarget();
    return here;
  }
  Accelerate((steeringTarget_ - here.position).xz().normalized() * ApproachSpeed(distance), deltaTime);
  Pose next = FinalStep(here.position, deltaTime, distance, SlowdownFactor(distance));
  next.rotation = next.rotation.normalized();
  return next;
}

/// Full speed; at the very end, the speed from which it can still stop on the point.
float SurvivalFlyingMovementController::ApproachSpeed(float distance) const {
  const bool stopping = distance - endReachedDistance < kArrivalMargin && slowdownTime > 0 && acceleration > 0;
  return stopping ? std::min(maxSpeed, std::sqrt(2 * acceleration * distance)) : maxSpeed;
}

void SurvivalFlyingMovementController::OnTargetReached() {
  pathCompleted = true;
  PathCompleted.Invoke(*this, {destination, path()});
  TargetReached.Invoke(*this, {path().endPoint, INVALID_PATH_REQUEST_ID});
}

}  // namespace tide
