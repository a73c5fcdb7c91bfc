/*
 * Picks destinations for units, by roaming or by gathering round a leader. OnEnter must come
 * first, since it stores the unit and the controller that the choice reads; OnExit starts the rest
 * that CanExecuteMovementAI waits out. The squad variant hands roaming and resting to a second AI.
 */
#include "game/units/movement/movement_ai.h"

#include "game/core/geometry/math_util.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/objects/unit_habitat.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(MovementAI) {}

void MovementAI::OnEnter(Handle<Unit> unit) {
  unit_ = unit;
  movementController_ = unit->movementController;
}

REFLECT(WanderMovementAI) {
  FIELD(minWanderDistance);
  FIELD(maxWanderDistance);
  FIELD(wanderRate);
  FIELD(minPauseDuration);
  FIELD(maxPauseDuration);
}

Vec3 WanderMovementAI::RandomWanderDestination(float min, float max) const {
  // With a wanderRate of 0 the unit goes straight on; at 2 the random part can outweigh the
  // forward direction and turn it round. Flattening comes before normalizing, so the whole leg is
  // horizontal.
  const Vec3 heading = (unit_->object()->forward() + Random::InsideUnitSphere() * wanderRate).WithY(0).normalized();
  return unit_->object()->position() + heading * Random::Range(min, max);
}

Vec3 WanderMovementAI::GetNextDestination() {
  const Vec3 destination = RandomWanderDestination(minWanderDistance, maxWanderDistance);
  // Clamped last, since the habitat's correction may itself lie off the navmesh.
  return movementController_->ClampPositionToNavmesh(KeepToHabitat(destination));
}

Vec3 WanderMovementAI::KeepToHabitat(Vec3 destination) const {
  const std::string& habitatId = unit_->unitData->habitatId;
  const Handle<Entity> home = habitatId.empty() ? nullptr : EntityManager::Instance()->GetEntity(habitatId);
  const Handle<UnitHabitat> habitat = home ? home->GetComponentInChildren<UnitHabitat>() : nullptr;
  if (!habitat) return destination;

  const Vec3 centre = habitat->position();
  const Vec3 here = unit_->object()->position();
  // A unit that is outside heads for a point round the centre, at most maxWanderDistance from it.
  if (MathUtil::DistanceIgnoreY(here, centre) > habitat->radius) {
    const Vec3 scatter = Random::InsideUnitSphere();
    return centre + scatter * Random::Range(minWanderDistance, maxWanderDistance);
  }
  if (MathUtil::DistanceIgnoreY(destination, centre) <= habitat->radius) return destination;
  // With a radius of 30, a unit 25 from the centre whose leg of 20 would end outside walks 20
  // towards the centre instead, ending 5 from it.
  return here + (centre - here).normalized() * Random::Range(minWanderDistance, maxWanderDistance);
}

void WanderMovementAI::OnExit() {
  // The stage's clock may be gone by the time its units are switched off.
  if (!SurvivalTimeManager::Exists()) return;
  lastWanderFinishedTime_ = SurvivalTimeManager::Instance()->ElapsedRealTime();
  pauseDuration_ = Random::Range(minPauseDuration, maxPauseDuration);
}

bool WanderMovementAI::CanExecuteMovementAI() const {
  // Both fields start at 0, so the first move may begin as soon as the clock has passed 0.
  return SurvivalTimeManager::Instance()->ElapsedRealTime() - lastWanderFinishedTime_ > pauseDuration_;
}

REFLECT(SquadMovementAI) { FIELD(movementAIWithoutLeader); }

void SquadMovementAI::OnEnter(Handle<Unit> unit) {
  Super::OnEnter(unit);
  leader_ = unit->leader();
  // Entered for followers too, since this AI keeps their rest time and takes over the choice when
  // there is no leader.
  movementAIWithoutLeader->OnEnter(unit);
}

void SquadMovementAI::OnExit() {
  Super::OnExit();
  movementAIWithoutLeader->OnExit();
}

Vec3 SquadMovementAI::GetNextDestination() {
  if (!leader_ || isLeader()) return movementAIWithoutLeader->GetNextDestination();
  const Vec3 bearing = Random::InsideUnitSphere().WithY(0).normalized();
  // Taken from where the leader stands at this moment, not from where he is going.
  return movementController_->ClampPositionToNavmesh(leader_->object()->position() +
                                                     bearing * static_cast<float>(Random::Range(1, 5)));
}

}  // namespace tide
