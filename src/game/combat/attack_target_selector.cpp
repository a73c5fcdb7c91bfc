#include "game/combat/attack_target_selector.h"

#include "engine/physics/physics_world.h"
#include "game/combat/attacker_component.h"
#include "game/core/global_var.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

constexpr float kArmedScore = 100;
constexpr int kScorePerWeaponPriority = 100;

/// The entity as a unit, or none. Nearly everything scored is a unit of no further class, which is told by its type
/// alone; a cast across classes would cost a tenth of the score.
const Unit* AsUnit(const Entity* entity) {
  if (entity && typeid(*entity) == typeid(Unit)) return static_cast<const Unit*>(entity);
  return dynamic_cast<const Unit*>(entity);
}

}  // namespace

REFLECT(AttackTargetSelector) {
  FIELD(selectTargetMode);
  FIELD(sightMode);
  FIELD(sightAngle);
}

Handle<EntityScanner> AttackTargetSelector::scanner() {
  if (!scanner_) scanner_ = unit()->GetComponentInChildren<EntityScanner>();
  return scanner_;
}

Handle<Entity> AttackTargetSelector::SelectBestTarget() {
  if (!unit()->activeWeapon()) return nullptr;
  Handle<Entity> best;
  float bestScore = -kInfinity;
  if (unit()->hostileType == HostileType::Hostile) {
    // The filter and the earliest highest score in one pass over the scanner's own list: copying the list and
    // walking it twice cost more than judging them. In a crowd most of those in range are allies: when the weapon
    // turns its own side away whoever the candidate, the scan does not come to their colliders at all (unless the
    // whole scan would fill its buffer), and a unit deep in its own ranks finds the few of the other side rather than
    // scores of its own.
    Admission admission = Admit();
    const std::optional<int> refused = admission.RefusedSide();
    const Entities& candidates = refused ? scanner()->ScanPassingOver(*refused) : scanner()->Scan();
    [[maybe_unused]] const bool passedOver = refused && RunState<PhysicsWorld>().passedOver();
    [[maybe_unused]] int admitted = 0;
    for (const Handle<Entity>& candidate : candidates) {
      if (!admission(candidate)) continue;
      ++admitted;
      if (const float score = SelectTargetScore(candidate); score > bestScore) {
        best = candidate;
        bestScore = score;
      }
    }
    // What was passed over is what the weapon would have turned away: the whole scan admits no more. A scan that
    // passed over found fewer colliders than its buffer holds, so the whole scan fills it no more than this did.
    assert(!passedOver || [&] {
      Entities whole = scanner()->Scan();
      FilterCandidates(whole);
      return whole.count() == admitted;
    }());
  }
  if (!IsLastHitByValid(unit())) return best;
  const Handle<Entity> attacker = unit()->lastHitBy();
  // Nothing has changed since the best was scored: its score is the one it was chosen with.
  return best && bestScore >= SelectTargetScore(attacker) ? best : attacker;
}

AttackTargetSelector::Admission AttackTargetSelector::Admit() const {
  return {.self = unit(),
          .sightFree = sightMode != SightMode::Require || unit()->behaviourTarget->isValid(),
          .fogFree = unit()->IsEnemyTeam(),
          .sightAngle = sightAngle};
}

std::optional<int> AttackTargetSelector::Admission::RefusedSide() {
  DecideTargeting();
  return *targeting ? (*targeting)->refusedSide() : std::nullopt;
}

void AttackTargetSelector::Admission::DecideTargeting() {
  if (targeting) return;
  const Handle<AttackerComponent> weapon = self->PrefersActiveWeapon() ? self->activeWeapon() : nullptr;
  targeting = weapon ? weapon->targetingRule() : std::nullopt;
}

bool AttackTargetSelector::Admission::operator()(Handle<Entity> candidate) {
  const int team = candidate->team();
  if (team == GlobalVar::Team::NeutralTeam) return false;
  // Nearly all of a crowd's candidates are on the unit's own side: once the weapon's rule is known, they are turned
  // away here, as `CanTarget` would turn them away.
  if (targeting && *targeting && (*targeting)->RefusesSide(team)) return false;
  return CanTarget(candidate, team) && (sightFree || InSight(*candidate)) &&
         (fogFree || !GameUtils::IsInCompleteFog(candidate->position()));
}

bool AttackTargetSelector::Admission::CanTarget(Handle<Entity> candidate, int team) {
  DecideTargeting();
  if (!*targeting) return self->CanTargetEntity(candidate);
  const GameUtils::TargetingRule& rule = **targeting;
  return !rule.RefusesSide(team) && rule.Allows(candidate);
}

bool AttackTargetSelector::Admission::InSight(const Entity& candidate) const {
  const Handle<SceneObject> body = self->object();
  return Angle(body->forward(), candidate.object()->position() - body->position()) < sightAngle;
}

void AttackTargetSelector::FilterCandidates(Entities& candidates) const {
  Admission admission = Admit();
  candidates.RemoveAll([&](Handle<Entity> candidate) { return !admission(candidate); });
}

Handle<Entity> AttackTargetSelector::GetBestTargetByScore(const Entities& candidates,
                                                          const std::function<float(Handle<Entity>)>& score) {
  Handle<Entity> best;
  float bestScore = -kInfinity;
  for (const Handle<Entity>& candidate : candidates) {
    if (const float candidateScore = score(candidate); candidateScore > bestScore) {
      best = candidate;
      bestScore = candidateScore;
    }
  }
  return best;
}

float AttackTargetSelector::SelectTargetScore(Handle<Entity> target) const {
  if (selectTargetMode == SelectTargetMode::LowestHpAlly) {
    const Handle<HitPoint> hp = target->hitPoint();
    return hp && hp->value() < hp->maxValue() ? 1 : 0;
  }
  float score = 0;
  if (selectTargetMode != SelectTargetMode::None) {
    const Unit* fighter = AsUnit(target.get());
    score = (fighter && fighter->activeWeapon() ? kArmedScore : 0) - GetTargetDistance(target);
  }
  score += GetCurrentTargetBonus(target);
  score += target->statModifiers->attackTargetPriorityModifier;
  const Handle<AttackerComponent> weapon = unit()->GetPreferredWeapon(target);
  return weapon ? score + static_cast<float>(kScorePerWeaponPriority * weapon->weaponConfig->priority) : score;
}

float AttackTargetSelector::GetCurrentTargetBonus(Handle<Entity> target) const {
  if (const Handle<Entity> current = unit()->currentTargetEntity()) return current == target ? 1 : 0;
  return unit()->behaviourTarget->entityValue() == target ? 0.5f : 0;
}

float AttackTargetSelector::GetTargetDistance(Handle<Entity> target) const {
  return Distance(position(), target->object()->position());
}

bool AttackTargetSelector::IsLastHitByValid(Handle<Unit> owner) const {
  if (!owner->lastHitBy()) return false;
  const double sinceHit = SurvivalTimeManager::Instance()->ElapsedRealTime() - owner->lastHitTime();
  return sinceHit < GameConfigManager::Instance()->generalConfig()->lastHitByChasingDuration &&
         owner->CanTargetEntity(owner->lastHitBy());
}

}  // namespace tide
