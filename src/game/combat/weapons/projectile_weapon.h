#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class Projectile;

/// Launches a projectile at each timing, and deals no damage itself.
class ProjectileWeapon : public AttackerComponent {
  REFLECTED(ProjectileWeapon, AttackerComponent)

 public:
  using AttackerComponent::DealDamage;
  AttackDamageInfo DealDamage(Handle<Entity>) override { return AttackDamageInfo::NoDamage(); }
  virtual void LaunchProjectile(const ActionTarget& aim);
  /// From the pool, with this weapon's values.
  virtual Handle<Projectile> CreateProjectile(Vec3 start);

  Handle<SceneObject> projectileTemplate;

 protected:
  void OnFirstFrame() override;
  Steps GetAttackActions() override;

 private:
  void LendPresentation(Projectile& projectile) const;
};

/// May change its target without ceasing fire; see `Unit::FsmSendEvent`.
class MiniGun : public ProjectileWeapon {
  REFLECTED(MiniGun, ProjectileWeapon)
};

/// Launches a fan of projectiles at points beyond the target.
class Shotgun : public ProjectileWeapon {
  REFLECTED(Shotgun, ProjectileWeapon)

 public:
  void LaunchProjectile(const ActionTarget& aim) override;
  void LaunchSubprojectile(Vec3 start, Vec3 destination);
};

}  // namespace tide
