/*
 * Carries out what a weapon's hit does: plain damage, an explosion or a new entity. Init has to
 * run before OnHit, because it stores the attacker, and damage dealt here goes through that
 * attacker's DealDamage.
 */
#include "game/combat/hit_effects/on_hit_effect.h"

#include "game/combat/area_damage.h"
#include "game/combat/attacker_component.h"
#include "game/combat/hit_effects/dot_entity_effect.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_formula.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

REFLECT(OnHitEffect) {}

void OnHitEffect::Init(Handle<AttackerComponent> attacker, TargetTest canAttackTarget) {
  attacker_ = attacker;
  canAttackTarget_ = std::move(canAttackTarget);
}

void OnHitEffect::OnHit(const ActionTarget& target) {
  if (const Handle<Entity> victim = target.entityValue()) attacker_->DealDamage(victim);
}

REFLECT(ExplodeOnHitEffect) { FIELD(explodeOnTarget); }

void ExplodeOnHitEffect::Init(Handle<AttackerComponent> attacker, TargetTest canAttackTarget) {
  Super::Init(attacker, std::move(canAttackTarget));
  const auto& parameters = *attacker->weaponConfig->GetParameters<WeaponConfig::ExplosionParams>();
  // Worked out once, so a later change to the weapon does not reach the radius until Init runs
  // again.
  radius_ = GameFormula::GetWeaponExplodeRadius(*attacker, parameters);
  targetBonusDamage_ = parameters.targetBonusDamage;
}

// The entity that was hit can take both the blast and the bonus. The bonus is the whole base
// damage of its own hit: 20 means 20, whatever the formula gives. If the target holds no entity,
// that DealDamage returns without effect.
void ExplodeOnHitEffect::OnHit(const ActionTarget& target) {
  Explode(explodeOnTarget ? target.targetPosition() : position());
  if (targetBonusDamage_ > 0) attacker_->DealDamage(target.entityValue(), targetBonusDamage_);
}

void ExplodeOnHitEffect::Explode(Vec3 point) {
  for (const Handle<Entity>& victim : EntitiesInSphere(point, radius_)) {
    if (CanAttackTarget(victim)) attacker_->DealDamage(victim);
  }
}

REFLECT(CreateEntityEffect) {
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(grounded);
}

// The new entity gets ids and a team, not references, so it does not depend on this weapon staying
// alive. Without a source, sourceEntityId keeps its default. The record is filled before
// CreateEntity receives it.
void CreateEntityEffect::CreateEntity(Vec3 point) {
  const Ref<EntityData> record = EntityData::NewObjectData(entityId);
  record->Add<EntityBasicData>()->team = attacker_->team;
  record->Add<TransformData>()->position = grounded ? GameUtils::GetGroundedPosition(point) : point;
  const Ref<WeaponEntityEffectData> effect = record->Add<WeaponEntityEffectData>();
  effect->weaponConfigId = attacker_->weaponConfig->id;
  if (const Handle<Entity> source = attacker_->GetAttackSource()) effect->sourceEntityId = source->id();
  effect->sourceTeam = attacker_->team;
  EntityFactory::Default()->CreateEntity(record, true);
}

}  // namespace tide
