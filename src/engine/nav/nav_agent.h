#pragma once

#include <span>

#include "engine/nav/navigation.h"
#include "engine/scene/component.h"

namespace tide {

class AvoidanceAgent;

/// Walks its object along paths over the navigation mesh. Set `destination`, then call `SearchPath`.
///
/// Each frame it calls `RequestPath` if `ShouldRecalculatePath`, and then, if `canMove`,
/// `FinalizeMovement(Steer(dt))`. `Steer` sets the velocity and ends in `FinalStep`.
class NavAgent : public Component {
  REFLECTED(NavAgent, Component)

 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  float maxSpeed = 3;
  /// At 0 or less it reaches full speed in a quarter of a second.
  float acceleration = 0;
  /// In degrees a second.
  float rotationSpeed = 360;
  /// It has arrived this near to the path's end, and then eases on to the end itself.
  float endReachedDistance = 0.2f;
  float slowdownTime = 0.15f;
  /// How near it must come to a corner before it heads for the next.
  float radius = 0.01f;
  NavTags traversableTags = kAllNavTags;
  bool canMove = true;
  bool canSearch = true;
  bool updateRotation = true;
  bool clampToMesh = true;
  bool slowWhenNotFacingTarget = false;

  /// In the ground plane: x and z.
  Vec2 planarVelocity;
  /// The least time between requests of its own; it makes one only if its path may be out of date.
  float repathInterval = 0.5f;
  /// None while it is not finite.
  Vec3 destination = Vec3::infinity;

  Vec3 velocity() const { return {planarVelocity.x, 0, planarVelocity.y}; }
  /// The object that is moved: its own, unless another is set.
  Handle<SceneObject> movedObject() const { return moved_ ? moved_ : object(); }
  void SetMovedObject(Handle<SceneObject> moved) { moved_ = moved; }
  /// The one on the same object, found on waking; may be none.
  Handle<AvoidanceAgent> avoidance() const { return avoidance_; }

  /// Without a path it has no corners, an infinite end and the id -1.
  const NavPath& path() const { return path_; }
  bool hasPath() const { return !path_.corners.empty(); }
  /// Whether a request is being calculated.
  bool pathPending() const { return ticket_ != 0; }
  bool reachedEndOfPath() const { return reachedEnd_; }
  std::span<const Vec3> upcomingCorners() const { return std::span(path_.corners).subspan(nextCorner_); }
  /// On the last stretch of its path.
  bool approachingEnd() const { return upcomingCorners().size() == 1; }
  /// Along the path; infinite without one.
  float remainingDistance() const;

  virtual void SearchPath() { RequestPath(); }
  void CancelPathRequest();
  void ClearPath();

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

  // The hooks of a subclass.

  virtual bool ShouldRecalculatePath() const;
  /// Calls `SubmitPathRequest` with the id -1.
  virtual void RequestPath() { SubmitPathRequest(-1); }
  /// Calls `FollowPath`, unless the result is an error. No request is pending by now.
  virtual void OnPathComplete(const NavPath& result);
  /// Sets the velocity for the next corner, reports the arrival and ends in `FinalStep`.
  virtual Pose Steer(float deltaTime);
  /// `LimitVelocity`, `AimAvoidance`, `AvoidingStep` and `TurnTowards`, in that order.
  virtual Pose FinalStep(Vec3 position, float deltaTime, float remainingDistance, float slowdownFactor);
  /// Clamps to the mesh and places the object.
  virtual void FinalizeMovement(Pose next);
  /// Once for each path.
  virtual void OnTargetReached() {}

  // The steps that hooks are made of.

  /// With a finite destination: calls `onSearchPath`, cancels a pending request and makes a new one.
  void SubmitPathRequest(int requestId);
  /// Takes the path, and calls `OnTargetReached` at once if it stands at its end.
  void FollowPath(const NavPath& path);
  void SetPathRequestId(int requestId) { path_.requestId = requestId; }
  /// Moves the velocity towards `wanted` for a frame. What goes sideways of `wanted` dies away quickly.
  void Accelerate(Vec2 wanted, float deltaTime);
  /// The acceleration that brings the agent to `offset` from where it stands, moving at `targetVelocity` as it gets
  /// there: it heads for the point at the speed from which its acceleration can still change to the target's speed on
  /// the way (never above `maxSpeed`, and slower while `forward` still faces away from the point).
  Vec2 AccelerationToReach(Vec2 offset, Vec2 targetVelocity, Vec3 forward, float deltaTime) const;
  /// 1, or the root of the distance's share of what it covers in `slowdownTime`.
  float SlowdownFactor(float distance) const;
  /// Clamps the velocity to `maxSpeed` times the factor, and further if it slows when not facing its way.
  void LimitVelocity(float slowdownFactor);
  /// Tells an enabled avoidance agent where it is heading.
  void AimAvoidance(Vec3 position, float remainingDistance);
  /// The frame's direct step; or the avoiding one, if there is one that differs by `threshold` or more.
  Vec3 AvoidingStep(float deltaTime, float remainingDistance, float threshold) const;
  /// The object's rotation after turning towards the direction.
  Quat TurnTowards(Vec3 direction, float maxDegrees) const;

 private:
  void OnPathCalculated(const NavPath& result);
  void SetNextCorner(int index);
  void PassCorners(Vec2 position);
  /// Reports the arrival once, from where it stands; true if it reported it now.
  bool CheckArrival(Vec2 position);
  /// The same, with `remainingDistance` from where it stands.
  bool ArriveWithin(float remaining);
  /// `remainingDistance` from a position read already.
  float RemainingDistanceFrom(Vec2 position) const;
  Vec3 ClampToMesh(Vec3 from, Vec3 to);

  // Every agent asks each frame whether to search again: what that reads lies together, beside `destination`.
  int ticket_ = 0;
  double requestTime_ = -kInfinity;
  Vec3 requestedDestination_ = Vec3::infinity;
  int pathMeshVersion_ = 0;
  bool blocked_ = false;
  bool reachedEnd_ = false;
  int nextCorner_ = 0;
  /// The length of the path beyond the next corner.
  float lengthAfterCorner_ = 0;
  Handle<SceneObject> moved_;
  Handle<AvoidanceAgent> avoidance_;
  NavPath path_;
  Vec3 requestedStart_;
  NavWhereabouts whereabouts_;
  /// The rotation that it last turned from, and its facing in the ground plane.
  mutable Quat facedRotation_ = Quat::identity;
  mutable Vec2 facing_ = (Quat::identity * Vec3::forward).xz();

 public:
  /// Called for each request. Last, out of the way of what a step reads.
  Action<> onSearchPath;
};

}  // namespace tide
