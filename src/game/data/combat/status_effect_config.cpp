#include "game/data/combat/status_effect_config.h"

#include "game/data/combat/weapon_config.h"

namespace tide {

REFLECT(StatusEffectConfig::ValueParams) {
  FIELD(value);
  FIELD(percentage);
}

REFLECT(StatusEffectConfig::AuraParams) {
  FIELD(radius);
  FIELD(interval);
}

REFLECT(StatusEffectConfig::MovementSpeedParams) { FIELD(value); }

REFLECT(StatusEffectConfig::MovementSpeedHungerParams) {
  FIELD(buff);
  FIELD(buffPercentage);
  FIELD(debuff);
  FIELD(debuffPercentage);
}

REFLECT(StatusEffectConfig::MovementSpeedAuraParams) {
  FIELD(radius);
  FIELD(value);
}

REFLECT(StatusEffectConfig::RegenHPAuraParams) {
  FIELD(radius);
  FIELD(interval);
  FIELD(value);
  FIELD(percentage);
}

REFLECT(StatusEffectConfig::NoNearbyAlliesCollectSpeedParams) {
  FIELD(radius);
  FIELD(value);
}

REFLECT(StatusEffectConfig::HealingItemBonusAuraParams) {
  FIELD(radius);
  FIELD(value);
}

REFLECT(StatusEffectConfig::HealingItemAuraParams) {
  FIELD(radius);
  FIELD(value);
}

REFLECT(StatusEffectConfig::HealingItemBonusParams) { FIELD(value); }

REFLECT(StatusEffectConfig::UnlockSpecialRecipeParams) { FIELD(recipeIds).RefersTo("ProductionConfig"); }

REFLECT(StatusEffectConfig::SummonParams) { FIELD(entities).RefersTo("EntityConfig"); }

REFLECT(StatusEffectConfig::ExtraDamageToCertainArmorParams) { FIELD(damageMultilplierLookup).RefersTo("ArmorConfig"); }

REFLECT(StatusEffectConfig::PoisonParams) {
  FIELD(interval);
  FIELD(damage);
}

REFLECT(StatusEffectConfig::StunParams) { FIELD(interval); }

REFLECT(StatusEffectConfig::BonusDamageAuraParams) {
  FIELD(radius);
  FIELD(value);
  FIELD(entityId).RefersTo("EntityConfig");
}

REFLECT(StatusEffectConfig::SequenceParams) {
  FIELD(sequence).RefersTo("StatusEffectConfig");
  FIELD(loop);
}

REFLECT(StatusEffectConfig::CompositeParams) { FIELD(composite).RefersTo("StatusEffectConfig"); }

REFLECT(StatusEffectConfig::PushbackParams) {
  FIELD(distance);
  FIELD(speed);
}

REFLECT(StatusEffectConfig::AttackBuffSpecificWeaponParams) {
  FIELD(value);
  FIELD(weaponType).RefersTo("WeaponTypeConfig");
}

REFLECT(StatusEffectConfig::ApplyStatusEffectToParams) {
  FIELD(statusEffectId).RefersTo("StatusEffectConfig");
  FIELD(targetEntityType);
}

REFLECT(StatusEffectConfig::DefenseBuffLimitedHitParams) {
  FIELD(hit);
  FIELD(value);
}

REFLECT(StatusEffectConfig::RecoverHPWithoutBeingHitParams) {
  FIELD(interval);
  FIELD(withoutBeingHitDuration);
}

REFLECT(StatusEffectConfig::UnitStateSwitchWeapon) {
  FIELD(state);
  FIELD(delay);
  FIELD(weapon).RefersTo("WeaponConfig");
}

REFLECT(StatusEffectConfig::DayModeBuffParams) {
  FIELD(mode);
  FIELD(effect).RefersTo("StatusEffectConfig");
}

REFLECT(StatusEffectConfig::BaseAddonParams) { FIELD(addon).RefersTo("EntityConfig"); }

REFLECT(StatusEffectConfig::AttackHitConditionParams) { FIELD(attackCount); }

REFLECT(StatusEffectConfig::BeingAttackedCountConditionParams) { FIELD(hit); }

REFLECT(StatusEffectConfig::AddEntityModifierParams) {
  FIELD(effectId).RefersTo("StatusEffectConfig");
  FIELD(entityConfigId).RefersTo("EntityConfig");
  FIELD(propertyFlag);
  FIELD(entityType);
  FIELD(team);
}

REFLECT(StatusEffectConfig::AddWeaponModifierParams) {
  FIELD(weaponId).RefersTo("WeaponConfig");
  FIELD(weaponTypes).RefersTo("WeaponTypeConfig");
}

REFLECT(StatusEffectConfig::BonusDamageParams) { FIELD(value); }

REFLECT(StatusEffectConfig::WeaponTypeDurabilityParams) {
  FIELD(weaponTypes).RefersTo("WeaponTypeConfig");
  FIELD(value);
}

REFLECT(StatusEffectConfig::WeaponOnHitActionParams) { FIELD(probability); }

REFLECT(StatusEffectConfig::WeaponOnHitStatusEffectActionParams) {
  FIELD(target);
  FIELD(effectId).RefersTo("StatusEffectConfig");
}

REFLECT(StatusEffectConfig) {
  FIELD(effectType);
  FIELD(applyConditionType);
  FIELD(unapplyConditionType);
  FIELD(endConditionType);
  FIELD(duration);
  FIELD(stackId);
  FIELD(stackType);
  FIELD(targetingType);
  FIELD(targetingProperty);
  FIELD(affectingAreaType);
  FIELD(affectingType);
  FIELD(affectingEntityType);
  FIELD(tag);
}

const std::function<bool(const WeaponConfig&)>& StatusEffectConfig::AddWeaponModifierParams::GetPredicate() {
  if (!predicate_) {
    predicate_ = [id = weaponId, types = weaponTypes](const WeaponConfig& weapon) {
      if (!id.empty()) return weapon.id == id;
      return types.empty() || types.Contains(weapon.weaponType);
    };
  }
  return predicate_;
}

float StatusEffectConfig::value() const { return ParameterOrZero(&ValueParams::value); }
float StatusEffectConfig::percentage() const { return ParameterOrZero(&ValueParams::percentage); }
float StatusEffectConfig::radius() const { return ParameterOrZero(&AuraParams::radius); }

}  // namespace tide
