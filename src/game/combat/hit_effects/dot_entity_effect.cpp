/*
 * Deals a weapon's damage, at intervals, to what stands in a sphere around the effect. ApplyData
 * takes the radius and timing from the weapon's row and sets up the attacker component with it;
 * EffectAction then hits those that CanAttackTarget admits. The record holds the row's id, and the
 * row is looked up from it.
 */
#include "game/combat/hit_effects/dot_entity_effect.h"

#include "game/combat/area_damage.h"
#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(WeaponEntityEffectData) {
  FIELD(weaponConfigId);
  FIELD(sourceEntityId);
  FIELD(sourceTeam);
}

Ref<WeaponConfig> WeaponEntityEffectData::weaponConfig() const {
  return GameConfigManager::Instance()->weaponConfig[weaponConfigId];
}

REFLECT(DOTEntityEffect) {}

void DOTEntityEffect::OnWake() { attacker_ = GetComponent<AttackerComponent>(); }

void DOTEntityEffect::ApplyData(const Ref<WeaponEntityEffectData>& record) {
  const Ref<WeaponConfig> weapon = record->weaponConfig();
  // Cleared before the early return, so that an object used again does not keep the radius of its
  // last record.
  radius_ = 0;
  if (!weapon) return;
  const auto& parameters = *weapon->GetParameters<WeaponConfig::DOTAuraParams>();
  radius_ = parameters.radius;
  record->duration = parameters.duration;
  record->interval = parameters.interval;
  attacker_->ApplyWeaponConfig(weapon);
}

void DOTEntityEffect::EffectAction() {
  // Looked up each time: the creator may be restored after the area, and its object may be reused when it is gone.
  attacker_->overridedSource = EntityManager::Instance()->GetEntity(data()->sourceEntityId);
  for (const Handle<Entity>& victim : EntitiesInSphere(position(), radius_)) {
    if (CanAttackTarget(victim)) attacker_->DealDamage(victim);
  }
}

// Judges by the id and team in the record, not by a live source. Without a weapon row nothing can
// be attacked.
bool DOTEntityEffect::CanAttackTarget(Handle<Entity> target) {
  const Ref<WeaponConfig> weapon = data()->weaponConfig();
  return weapon && GameUtils::CanAffectEntity(weapon->affectingType, data()->sourceEntityId, data()->sourceTeam, target,
                                              {.entityType = weapon->affectingEntityType});
}

}  // namespace tide
