#pragma once

#include "engine/nav/nav_agent.h"
#include "game/core/routine_helpers.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class MovementData;
class NavMeshColliderCut;
class Unit;

struct PathCalculationEventArgs {
  NavPath path;
  bool error = false;
};

struct PathCompleteEventArgs {
  Vec3 target;
  NavPath path;
};

struct TargetReachedEventArgs {
  Vec3 target;
  int pathRequestId = 0;
};

/// Walks a unit along its paths. Set `destination`, call `TrySearchPath`, and listen for `TargetReached`.
class SurvivalMovementController : public NavAgent, public IEntityCreatedListener {
  REFLECTED(SurvivalMovementController, NavAgent)

 public:
  static constexpr int INVALID_PATH_REQUEST_ID = -1;
  static constexpr int CANCELLED_PATH_REQUEST_ID = -2;
  static constexpr int PlayerRVOLayer = 4;
  static constexpr int EnemyRVOLayer = 8;
  static constexpr int BossRVOLayer = 16;
  static constexpr int AllRVOLayers = PlayerRVOLayer | EnemyRVOLayer | BossRVOLayer;

  void OnEntityCreated() override;

  /// The id of a new request; `INVALID_PATH_REQUEST_ID` while one is still being calculated.
  virtual int TrySearchPath();
  /// Whether an answer of `TrySearchPath` means that the unit is on its way.
  virtual bool IsAccepted(int requestId) const { return requestId >= 0; }
  void SearchPath() override;
  /// Stands still and forgets the destination.
  void StopPath();
  /// Searches no more, and walks the path it has to its end without raising `TargetReached`.
  void Cancel();
  void ForceReachTarget();

  void SetPushbackParameter(float speed);
  void RevertPushbackParameter();
  void SetEndReachedDistance(float distance) { endReachedDistance = distance; }
  virtual void ResetEndReachedDistance();

  Vec3 ClampPositionToNavmesh(Vec3 position, bool& positionChanged) const;
  Vec3 ClampPositionToNavmesh(Vec3 position) const;
  /// Whether another hero is walking through this unit.
  bool CheckOverlapped() const;
  /// Less than this between two samples is no progress.
  float treatAsStuckDistance() const { return maxSpeed / 10; }
  Ref<MovementData> movementData() const;

  /// An avoiding step that differs less than this from the direct one is not taken.
  float ignoreRVOThreshold = 0.01f;
  /// The avoidance agent's size against the collider's.
  float rvoColliderSizeModifier = 0.5f;
  float treatAsStuckDuration = 5;
  float checkStuckInterval = 1;
  /// A standing hero cuts its spot out of the navigation mesh.
  bool useNavMeshColldierCut = true;
  bool useRVOController = true;
  bool shouldCheckStuck = true;
  bool debug = false;

  bool pathCompleted = false;
  bool pathError = false;
  int pathRequestId = 0;

 protected:
  void OnWake() override;
  void OnFrame() override;
  void RequestPath() override { SubmitPathRequest(pathRequestId); }
  void OnPathComplete(const NavPath& result) override;
  Pose FinalStep(Vec3 position, float deltaTime, float remainingDistance, float slowdownFactor) override;
  void FinalizeMovement(Pose next) override;
  void OnTargetReached() override;

  static constexpr float kArrivalMargin = 0.1f;

  Handle<Unit> unit_;

 private:
  void SetUpAvoidance();
  void LiftCut();
  Routine ReenableCut();
  void CheckStuck(Vec3 nextPosition);

  float stuckTime_ = kInfinity;
  float checkStuckTime_ = 0;
  Vec3 checkStuckPosition_ = Vec3::infinity;
  float origAcceleration_ = 0;
  Handle<NavMeshColliderCut> navMeshColliderCut_;
  RoutineWrapper reenableCutRoutine_;

 public:
  // Last, out of the way of what a step reads.

  /// For any result, and for the end of any path.
  Event<SurvivalMovementController&, const PathCalculationEventArgs&> PathCalculationComplete;
  Event<SurvivalMovementController&, const PathCompleteEventArgs&> PathCompleted;
  /// For the current request only.
  Event<SurvivalMovementController&, const PathCalculationEventArgs&> PathCalculationError;
  Event<SurvivalMovementController&, const TargetReachedEventArgs&> TargetReached;
};

}  // namespace tide
