#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class SurvivalMovementController;
class Unit;

/// Chooses where a unit goes when it has nothing else to do.
class MovementAI : public Component {
  REFLECTED(MovementAI, Component)

 public:
  /// A move begins, and ends.
  virtual void OnEnter(Handle<Unit> unit);
  virtual void OnExit() {}
  virtual bool IsFinished(bool targetReached) const { return targetReached; }
  /// Whether a new move may begin.
  virtual bool CanExecuteMovementAI() const { return true; }
  /// Infinite for none.
  virtual Vec3 GetNextDestination() = 0;

 protected:
  Handle<Unit> unit_;
  Handle<SurvivalMovementController> movementController_;
};

/// Walks a leg, rests, and walks again, keeping to the unit's habitat.
class WanderMovementAI : public MovementAI {
  REFLECTED(WanderMovementAI, MovementAI)

 public:
  void OnExit() override;
  bool CanExecuteMovementAI() const override;
  Vec3 GetNextDestination() override;
  Vec3 RandomWanderDestination(float min, float max) const;

  float minWanderDistance = 20;
  float maxWanderDistance = 20;
  /// How far the heading may swing from one leg to the next.
  float wanderRate = 2;
  float minPauseDuration = 0;
  float maxPauseDuration = 0;

 private:
  Vec3 KeepToHabitat(Vec3 destination) const;

  double lastWanderFinishedTime_ = 0;
  float pauseDuration_ = 0;
};

/// Followers gather round their leader, who roams as another AI says.
class SquadMovementAI : public MovementAI {
  REFLECTED(SquadMovementAI, MovementAI)

 public:
  void OnEnter(Handle<Unit> unit) override;
  void OnExit() override;
  bool CanExecuteMovementAI() const override { return movementAIWithoutLeader->CanExecuteMovementAI(); }
  Vec3 GetNextDestination() override;
  bool isLeader() const { return leader_ && leader_ == unit_; }
  void SetLeader(Handle<Entity> leader) { leader_ = leader; }

  Handle<MovementAI> movementAIWithoutLeader;

 private:
  Handle<Entity> leader_;
};

}  // namespace tide
