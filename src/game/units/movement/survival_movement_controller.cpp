/*
 * Turns a destination into a numbered path request, walks the unit along the answer, and reports
 * arrival, failure or a stall through events. `TrySearchPath` draws the id and `SearchPath`
 * submits it; `OnPathComplete` takes the result, and `FinalStep` moves and turns the unit.
 * `pathRequestId` ties these together, since it decides whether a finished path still belongs to
 * the current request. A standing player unit may cut a hole in the mesh, which is lifted before a
 * search and comes back some time after `StopPath`.
 */
#include "game/units/movement/survival_movement_controller.h"

#include "engine/nav/avoidance_agent.h"
#include "engine/render/debug_draw.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/geometry/math_util.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_formula.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

constexpr float kCornerRadius = 0.01f;
constexpr float kPushbackAcceleration = 9999;
constexpr int kCutRetries = 3;
constexpr float kCutRetryInterval = 0.5f;

// Kept in the run's state and not in a controller, so all controllers draw from one counter and
// two units do not share an id.
struct PathRequests {
  int pathRequestIdCounter = 0;
};

float RotationSpeedFor(const std::string& armorId) {
  return armorId == "large" ? 180 : armorId == "medium" ? 360 : 720;
}

}  // namespace

REFLECT(SurvivalMovementController) {
  FIELD(ignoreRVOThreshold);
  FIELD(rvoColliderSizeModifier);
  FIELD(treatAsStuckDuration);
  FIELD(checkStuckInterval);
  FIELD(useRVOController);
  FIELD(debug);
}

void SurvivalMovementController::OnWake() {
  Super::OnWake();
  reenableCutRoutine_ = RoutineWrapper(this, [this] { return ReenableCut(); });
}

void SurvivalMovementController::OnFrame() {
  Super::OnFrame();
  if (!destination.isFinite() || !debug) return;
  for (const Vec3 arm : {Vec3(0.5f, 0, 0.5f), Vec3(0.5f, 0, -0.5f)}) {
    DebugDraw::Line(destination - arm, destination + arm, Color::red);
  }
}

void SurvivalMovementController::OnEntityCreated() {
  unit_ = RTSExtensions::GetRootUnit(object());
  if (!unit_) return;
  SetMovedObject(unit_->object());
  navMeshColliderCut_ = unit_->GetComponent<NavMeshColliderCut>();
  if (avoidance()) SetUpAvoidance();
  rotationSpeed = RotationSpeedFor(unit_->entityConfig()->armorId);

  // Only a player's unit that has the component cuts the mesh. The flag also decides whether
  // `SearchPath` lifts the cut and `StopPath` brings it back.
  useNavMeshColldierCut = unit_->IsPlayerControllable() && navMeshColliderCut_;
  if (navMeshColliderCut_) navMeshColliderCut_->SetEnabled(useNavMeshColldierCut);
  canMove = pathCompleted = pathError = false;
  shouldCheckStuck = unit_->IsPlayerControllable();
  // Infinity means that no stall is being timed: `now - stuckTime_` is then minus infinity and
  // exceeds no duration.
  stuckTime_ = kInfinity;
}

void SurvivalMovementController::SetUpAvoidance() {
  AvoidanceAgent& agent = *avoidance();
  const EntityMovementType type = unit_->entityConfig()->movementType;
  // Has to come before the radius and height, which are multiplied by it.
  if (type == EntityMovementType::Boss) rvoColliderSizeModifier = 1;
  const Vec3 scale = agent.object()->lossyScale();
  agent.radius = GetShortestRadius(unit_->entityCollider()) * scale.x * rvoColliderSizeModifier;
  agent.height = GetHeight(unit_->entityCollider()) * scale.y * rvoColliderSizeModifier;
  agent.center = agent.height / 2;
  agent.SetEnabled(false);
  // Reads the agent's radius, so it must follow the lines that set it. A collider radius of 0.5 at
  // scale 1 and modifier 0.5 gives 0.25, and an arrival distance of 0.35.
  ResetEndReachedDistance();

  if (type == EntityMovementType::Boss) {
    agent.layer = BossRVOLayer;
    agent.collidesWith = AllRVOLayers;
  } else if (type == EntityMovementType::Player || type == EntityMovementType::Enemy) {
    agent.layer = type == EntityMovementType::Player ? PlayerRVOLayer : EnemyRVOLayer;
    // Players get 16 | 4 = 20 and enemies 16 | 8 = 24, so each side's mask holds its own kind and
    // bosses, but not the other side.
    agent.collidesWith = BossRVOLayer | agent.layer;
    radius = kCornerRadius;
  }
}

Ref<MovementData> SurvivalMovementController::movementData() const {
  // Without a saved record the caller gets a fresh one that is not attached to the unit, so
  // changes to it are not kept.
  const Ref<MovementData> saved = unit_ ? unit_->objectData->Find<MovementData>() : nullptr;
  return saved ? saved : MakeRef<MovementData>();
}

int SurvivalMovementController::TrySearchPath() {
  if (pathPending()) return INVALID_PATH_REQUEST_ID;
  canSearch = true;
  pathRequestId = RunState<PathRequests>().pathRequestIdCounter++;
  SearchPath();
  return pathRequestId;
}

void SurvivalMovementController::SearchPath() {
  // An unset destination is infinite in every axis, so testing x is enough.
  if (destination.x == kInfinity) return;
  canMove = true;
  pathCompleted = pathError = false;
  if (useNavMeshColldierCut) LiftCut();
  if (useRVOController && avoidance()) avoidance()->SetEnabled(true);
  RequestPath();
}

void SurvivalMovementController::LiftCut() {
  // A routine still waiting from the last stop would otherwise switch the cut on again under the
  // walking unit.
  reenableCutRoutine_.StopRoutine();
  if (!navMeshColliderCut_ || !navMeshColliderCut_->enabled()) return;
  navMeshColliderCut_->SetEnabled(false);
  // Or the path would start at the rim of the unit's own hole, on whichever side is nearest.
  Navigation::FlushCuts();
}

void SurvivalMovementController::OnPathComplete(const NavPath& result) {
  PathCalculationComplete.SafeInvoke(*this, {result, false});
  if (!result.error) return FollowPath(result);
  pathError = true;
  if (result.requestId == pathRequestId) PathCalculationError.Invoke(*this, {result, true});
}

NavAgent::Pose SurvivalMovementController::FinalStep(Vec3 position, float deltaTime, float remainingDistance,
                                                     float slowdownFactor) {
  LimitVelocity(slowdownFactor);
  AimAvoidance(position, remainingDistance);
  const Vec3 step = AvoidingStep(deltaTime, remainingDistance, ignoreRVOThreshold);
  // Near the end the turn fades with the speed: a factor of 1 gives the full rate, 0.5 gives 0.45,
  // and anything below about 0.09 gives none, so a nearly halted unit keeps its facing.
  const float turnShare = approachingEnd() ? Clamp01(1.1f * slowdownFactor - 0.1f) : 1;
  const Pose next{position + step, TurnTowards(step, rotationSpeed * deltaTime * turnShare)};
  if (shouldCheckStuck) CheckStuck(next.position);
  return next;
}

void SurvivalMovementController::FinalizeMovement(Pose next) {
  if (!upcomingCorners().empty()) next.position.y = upcomingCorners().front().y;
  Super::FinalizeMovement(next);
}

// Samples the position at intervals. The reference point moves only on progress, so slow creeping
// adds up until it counts. With a `maxSpeed` of 5, the unit must get 0.5 away from it; the first
// sample short of that starts the clock, and one more than `treatAsStuckDuration` later ends the
// command as stuck.
void SurvivalMovementController::CheckStuck(Vec3 nextPosition) {
  const auto now = static_cast<float>(Time::sinceSceneLoad());
  if (now - checkStuckTime_ <= checkStuckInterval) return;
  checkStuckTime_ = now;
  if (!checkStuckPosition_.isFinite() || Distance(nextPosition, checkStuckPosition_) >= treatAsStuckDistance()) {
    checkStuckPosition_ = nextPosition;
    stuckTime_ = kInfinity;
  } else if (now - stuckTime_ > treatAsStuckDuration) {
    ForceReachTarget();
    if (unit_->commandReceiver) unit_->commandReceiver->FinishCommand(UnitCommandFinishReason::Stuck);
    // Restarts the clock, or every further sample would finish a command again.
    stuckTime_ = now;
  } else {
    stuckTime_ = std::min(stuckTime_, now);
  }
}

void SurvivalMovementController::ForceReachTarget() {
  SetPathRequestId(INVALID_PATH_REQUEST_ID);
  OnTargetReached();
}

void SurvivalMovementController::OnTargetReached() {
  // A copy, so that both events carry the path just walked even if a listener clears it or starts
  // another.
  const NavPath followed = path();
  pathCompleted = true;
  PathCompleted.Invoke(*this, {followed.endPoint, followed});
  // A path without a request counts as the current one. After `Cancel` the current id is -2, so a
  // path with id 7 still raises `PathCompleted` but not `TargetReached`.
  if (followed.requestId == INVALID_PATH_REQUEST_ID || followed.requestId == pathRequestId) {
    TargetReached.Invoke(*this, {followed.endPoint, pathRequestId});
  }
  pathRequestId = INVALID_PATH_REQUEST_ID;
}

void SurvivalMovementController::StopPath() {
  canMove = false;
  CancelPathRequest();
  // Makes `SearchPath` return early until a new destination is set.
  destination = Vec3::infinity;
  ClearPath();
  planarVelocity = {};
  if (useRVOController && avoidance()) avoidance()->SetEnabled(false);
  if (useNavMeshColldierCut) reenableCutRoutine_.StartRoutine();
}

void SurvivalMovementController::Cancel() {
  CancelPathRequest();
  canSearch = false;
  stuckTime_ = kInfinity;
  pathRequestId = CANCELLED_PATH_REQUEST_ID;
}

Routine SurvivalMovementController::ReenableCut() {
  for (int tries = 0; tries < kCutRetries && CheckOverlapped(); ++tries) co_await WaitSeconds(kCutRetryInterval);
  if (navMeshColliderCut_) navMeshColliderCut_->SetEnabled(true);
}

bool SurvivalMovementController::CheckOverlapped() const {
  return unit_ && GameUtils::GetOverlappedEntities(unit_).Any([](Handle<Entity> other) {
    const Handle<Unit> hero = other->IsHero() ? other.As<Unit>() : nullptr;
    return hero && hero->movementController && hero->movementController->canMove;
  });
}

// Each call needs its `RevertPushbackParameter` before the next one, because the acceleration
// saved here is whatever is set at the time.
void SurvivalMovementController::SetPushbackParameter(float speed) {
  origAcceleration_ = std::exchange(acceleration, kPushbackAcceleration);
  updateRotation = false;
  maxSpeed = speed;
}

void SurvivalMovementController::RevertPushbackParameter() {
  updateRotation = true;
  // Calculated anew and not restored, so the speed is what the formula gives at this moment. Needs
  // a unit.
  maxSpeed = GameFormula::GetUnitMovementMaxSpeed(*unit_);
  acceleration = origAcceleration_;
}

void SurvivalMovementController::ResetEndReachedDistance() {
  endReachedDistance = (avoidance() ? avoidance()->radius : 0) + kArrivalMargin;
}

// Height is left out of the comparison. A shift of 0.01 or less counts as none, and the position
// then comes back untouched, its height included.
Vec3 SurvivalMovementController::ClampPositionToNavmesh(Vec3 position, bool& positionChanged) const {
  const Vec3 clamped = GameUtils::GetClampedPosition(position);
  positionChanged = MathUtil::DistanceIgnoreY(clamped, position) > 0.01f;
  return positionChanged ? clamped : position;
}

Vec3 SurvivalMovementController::ClampPositionToNavmesh(Vec3 position) const {
  bool positionChanged = false;
  return ClampPositionToNavmesh(position, positionChanged);
}

}  // namespace tide
