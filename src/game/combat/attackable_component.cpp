/*
 * Takes a hit through to the hit points. `AttackBy` applies the hit's effects first, then goes by
 * the sign of the damage: zero ends there, a negative amount heals, and a positive one is modified
 * and scaled before it is subtracted. The caller's record is changed in place.
 */
#include "game/combat/attackable_component.h"

#include "game/combat/attacker_component.h"
#include "game/combat/damage_modifiers.h"
#include "game/combat/weapon_effect.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/data/combat/weapon_config.h"
#include "game/world/entity/hit_point.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(AttackableComponent) {
  FIELD(isAttackable);
  FIELD(isTargetable);
}

Handle<HitPoint> AttackableComponent::hp() const {
  if (!hp_) hp_ = GetComponent<HitPoint>();
  return hp_;
}

bool AttackableComponent::isDead() const { return hp()->value() <= 0; }

Handle<StatusEffectHandler> AttackableComponent::effectHandler() const { return entity()->effectHandler(); }

void AttackableComponent::AttackBy(AttackDamageInfo& info) {
  if (!info.success) return;
  // Runs before the test for zero, so a hit without damage can still deliver effects.
  for (const Ref<IWeaponEffect>& effect : info.damageEffects) effect->ApplyEffect(*this, info.source);
  if (info.damage == 0) return;
  const std::string label = info.source ? info.source->entityConfigId() : "";
  // Healing bypasses modifiers, defence, bonus damage and the event: -20 adds 20 hit points.
  if (info.damage < 0) return hp()->Add(-info.damage, label);

  for (const Ref<IAttackableDamageModifier>& modifier : damageModifiers) modifier->ModifiyDamage(info);
  info.damage = std::max(0.0f, DefenseFactor() * info.damage);
  // Worked out before the subtraction, so that listeners know the outcome while the hit points are
  // still untouched. With 50 left, damage of 40 at a factor of 1.2 is 48, and a bonus of 2 makes
  // it fatal.
  info.isTargetDead = hp()->value() - (info.damage + info.bonusDamage) <= 0;
  BeingAttacked.SafeInvoke(*this, {info});
  hp()->Subtract(info.damage + info.bonusDamage, label);
}

// The parts are added, not multiplied: without a weapon, a modifier of -0.25 gives 0.75. The
// weapon is the defender's own active one, not the one in the hit.
float AttackableComponent::DefenseFactor() const {
  const Handle<AttackerComponent> weapon = unit() ? unit()->activeWeapon() : nullptr;
  const float weaponFactor =
      weapon ? weapon->statModifiers->defenseAdditiveMultiplier + weapon->weaponConfig->damageMultiplier : 1;
  return weaponFactor + entity()->statModifiers->defenseDamageAdditiveMultiplier;
}

}  // namespace tide
