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
  // Measured on the ground plane: a flyer keeps its height, so a destination on a rise or in a hollow would stay out
  // of reach for ever if the height counted.
  const float distance = Distance(here.position.xz(), destination.xz());
  if (!steeringTarget_.isFinite() || (distance <= endReachedDistance && !pathCompleted)) {
    ForceReachTarget();
    return here;
  }
  const Vec2 toTarget = (steeringTarget_ - here.position).xz();
  // A flyer has no corners beyond its target: the way on is the way there. On the very last stretch it means to stop.
  const bool stopping = distance - endReachedDistance < kArrivalMargin && slowdownTime > 0;
  const Vec2 targetVelocity = stopping ? Vec2{} : toTarget.normalized() * maxSpeed;
  planarVelocity += AccelerationToReach(toTarget, targetVelocity, movedObject()->forward(), deltaTime) * deltaTime;
  Pose next = FinalStep(here.position, deltaTime, distance, SlowdownFactor(distance));
  next.rotation = next.rotation.normalized();
  return next;
}

void SurvivalFlyingMovementController::OnTargetReached() {
  pathCompleted = true;
  PathCompleted.Invoke(*this, {destination, path()});
  TargetReached.Invoke(*this, {path().endPoint, INVALID_PATH_REQUEST_ID});
}

}  // namespace tide
