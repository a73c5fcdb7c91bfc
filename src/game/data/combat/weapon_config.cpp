/*
 * Registers the fields of WeaponConfig and its nested parameter structs with the reflection
 * system, and checks a weapon row's asset paths. Each REFLECT block mirrors a struct or class in
 * the header, and RefersTo tags the strings that name something held elsewhere, such as an asset,
 * an icon or a row of another table. Validate reads those members, so a row has to be filled
 * before it is called.
 */
#include "game/data/combat/weapon_config.h"

namespace tide {

REFLECT(WeaponConfig::DOTAuraParams) {
  FIELD(radius);
  FIELD(duration);
  FIELD(interval);
}

REFLECT(WeaponConfig::ElectricGunParams) {
  FIELD(bounceCount);
  FIELD(bounceRadius);
}

REFLECT(WeaponConfig::ExplosionParams) {
  FIELD(radius);
  FIELD(targetBonusDamage);
}

REFLECT(WeaponConfig::LavaGunParams) { FIELD(damageList); }

REFLECT(WeaponConfig::MiniGunParams) {
  FIELD(launchInterval);
  FIELD(warmupInterval);
  FIELD(resetInterval);
}

REFLECT(WeaponConfig::PierceGunParams) { FIELD(hitCountDamageModifier); }

REFLECT(WeaponConfig::ShotGunParams) {
  FIELD(count);
  FIELD(angle);
  FIELD(distanceOffset);
}

REFLECT(WeaponConfig::SpecialAnimParams) {
  FIELD(idle);
  FIELD(walk);
}

REFLECT(WeaponConfig::TorchParams) { FIELD(radius); }

REFLECT(WeaponConfig) {
  FIELD(weaponTemplate).RefersTo("asset");
  FIELD(weaponModel).RefersTo("asset");
  FIELD(damagingEffect).RefersTo("asset");
  FIELD(assetId);
  FIELD(itemSpriteName).RefersTo("icon");
  FIELD(faceTargetAtStart);
  FIELD(faceTargetAlways);
  FIELD(targetingType);
  FIELD(targetingEntityType);
  FIELD(targetingProperty);
  FIELD(affectingType);
  FIELD(affectingEntityType);
  FIELD(affectingProperty);
  FIELD(damage);
  FIELD(damageType);
  FIELD(attackInterval);
  FIELD(damageTiming);
  FIELD(cooldownInterval);
  FIELD(range);
  FIELD(statusEffectIds).RefersTo("StatusEffectConfig");
  FIELD(userStatusEffectIds).RefersTo("StatusEffectConfig");
  FIELD(removeStatusEffectWhenUnequip);
  // Tagged with the name of an enum, while weaponType below names rows of the WeaponTypeConfig
  // table.
  FIELD(attackType).RefersTo("AttackType");
  FIELD(weaponType).RefersTo("WeaponTypeConfig");
  FIELD(attackAnim);
  FIELD(attackIdleAnim);
  FIELD(durability);
  FIELD(isDefault);
  FIELD(colliderNames);
  FIELD(colliderRadius);
  FIELD(speedMultiplier);
  FIELD(damageMultiplier);
  FIELD(attackInterruptType);
  FIELD(projectileSpeed);
  FIELD(priority);
  FIELD(modelPos);
}

// The override replaces the base checks, so it calls Super::Validate itself before it looks at its
// own two paths.
void WeaponConfig::Validate() const {
  Super::Validate();
  ValidateResourcePath(weaponTemplate);
  ValidateResourcePath(weaponModel);
}

}  // namespace tide
