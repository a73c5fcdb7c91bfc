/*
 * Launches pooled projectiles that carry this weapon's values, since they deal the damage in its
 * place. Each timed step aims at the target entity, or at the target position if there is no
 * entity, and passes the aim to LaunchProjectile. A projectile is set up in full by
 * CreateProjectile before it is fired. The shotgun replaces the launch alone and shares the timing
 * and the setup.
 */
#include "game/combat/weapons/projectile_weapon.h"

#include "game/combat/weapons/projectile.h"
#include "game/core/geometry/math_util.h"
#include "game/data/combat/weapon_config.h"
#include "game/presentation/audio/weapon_sfx.h"
#include "game/presentation/effects/weapon_vfx_player.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(ProjectileWeapon) { FIELD(projectileTemplate); }

void ProjectileWeapon::OnFirstFrame() {
  if (unit() && unit()->warmProjectileWeapon) ObjectPoolManager::Instance()->WarmPool(projectileTemplate, 1);
}

ProjectileWeapon::Steps ProjectileWeapon::GetAttackActions() {
  return TimedSteps({this, [this](int index) {
                       LaunchProjectile(targetEntity() ? ActionTarget(targetEntity()) : ActionTarget(targetPosition()));
                       HandleAttackLaunched(index);
                     }});
}

void ProjectileWeapon::LaunchProjectile(const ActionTarget& aim) {
  CreateProjectile(firingPosition())->Fire(this, aim);
}

Handle<Projectile> ProjectileWeapon::CreateProjectile(Vec3 start) {
  const auto projectile = ObjectPoolManager::Instance()
                              ->SpawnObject(projectileTemplate, start, firingRotation())
                              ->GetComponent<Projectile>();
  // The object may have been used before, so all of these are written at each launch. The speed
  // from the weapon row replaces the one set on the template.
  projectile->damage = damage;
  projectile->bonusDamage = bonusDamage;
  projectile->attackType = attackType;
  projectile->damageEffects = damageEffects;
  projectile->weaponConfig = weaponConfig;
  projectile->statModifiers = statModifiers;
  projectile->speed = weaponConfig->projectileSpeed;
  LendPresentation(*projectile);
  // Comes after the copying, so that the setup sees this weapon's values.
  projectile->InitWeapon();
  return projectile;
}

// Hands over the hit effect and the sounds where both objects have the matching component.
// Otherwise the projectile keeps its own.
void ProjectileWeapon::LendPresentation(Projectile& projectile) const {
  const auto effects = GetComponent<WeaponVFXPlayer>();
  const auto projectileEffects = projectile.GetComponent<WeaponVFXPlayer>();
  if (effects && projectileEffects && effects->weaponHitEffect)
    projectileEffects->weaponHitEffect = effects->weaponHitEffect;

  const auto sounds = GetComponent<WeaponSFX>();
  const auto projectileSounds = projectile.GetComponent<WeaponSFX>();
  if (sounds && projectileSounds) projectileSounds->SetSfxSetups(sounds->SfxSetups());
}

REFLECT(MiniGun) {}

REFLECT(Shotgun) {}

void Shotgun::LaunchProjectile(const ActionTarget& aim) {
  if (!aim.isValid()) return;
  const auto& fan = *weaponConfig->GetParameters<WeaponConfig::ShotGunParams>();
  const Vec3 muzzle = firingPosition();
  // The aim is levelled to the muzzle's height, so the fan lies flat.
  const Vec3 direction = (aim.targetPosition().WithY(muzzle.y) - muzzle).normalized();
  const Vec3 farPoint = muzzle + direction * (range + fan.distanceOffset);
  // Centres the fan on the aim. Five pellets at an angle of 10 get yaws of -20, -10, 0, 10 and 20,
  // four get -15, -5, 5 and 15, and a single one flies straight.
  float yaw = fan.angle * static_cast<float>(fan.count - 1) * -0.5f;
  for (int i = 0; i < fan.count; ++i, yaw += fan.angle) {
    // Each pellet starts up to one unit further along the aim, so they do not all leave from the
    // same point.
    LaunchSubprojectile(muzzle + direction * Random::Range(0.0f, 1.0f),
                        MathUtil::RotateAroundPivot(farPoint, muzzle, {0, yaw, 0}));
  }
}

void Shotgun::LaunchSubprojectile(Vec3 start, Vec3 destination) {
  const Handle<Projectile> pellet = CreateProjectile(start);
  pellet->destination = destination;
  pellet->Fire(this, ActionTarget(destination));
}

}  // namespace tide
