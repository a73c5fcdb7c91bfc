/*
 * Maps the events of the attacker component to effects. It subscribes at wake and warms the pool
 * for the six templates, then each event starts its own tracked effect at the firing point, the
 * target position or the point of impact. When the attack stops, only the two effects begun by the
 * first launch are ended; the others run for their own time.
 */
#include "game/presentation/effects/weapon_vfx_player.h"

#include "game/combat/attacker_component.h"
#include "game/presentation/effects/vfx.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(WeaponVFXPlayer) {
  FIELD(weaponAttackStartEffect);
  FIELD(weaponAttackStartEffectUseFiringPosition);
  FIELD(weaponAttackEffect);
  FIELD(weaponAttackOnTargetEffect);
  FIELD(weaponLaunchEffect);
  FIELD(weaponHitEffect);
  FIELD(weaponMissEffect);
}

void WeaponVFXPlayer::OnWake() {
  attacker_ = GetComponent<AttackerComponent>();
  attacker_->AttackStarted.Add(this, &WeaponVFXPlayer::OnAttackStarted);
  attacker_->AttackFirstLaunched.Add(this, &WeaponVFXPlayer::OnAttackFirstLaunched);
  attacker_->AttackLaunched.Add(this, &WeaponVFXPlayer::OnAttackLaunched);
  attacker_->AttackStopped.Add(this, &WeaponVFXPlayer::OnAttackStopped);
  attacker_->AttackHit.Add(this, &WeaponVFXPlayer::OnAttackHit);
  for (Handle<VFX> effect : {weaponAttackStartEffect, weaponAttackEffect, weaponAttackOnTargetEffect,
                             weaponLaunchEffect, weaponHitEffect, weaponMissEffect}) {
    PreloadVFX(effect);
  }
}

VisualEffectInfo WeaponVFXPlayer::AtFiringPoint() const {
  const Handle<SceneObject> firingPoint = attacker_->firingPointTransform();
  // A weapon without a firing point object takes its rotation from this object, but its position
  // still comes from the attacker.
  return {attacker_->firingPosition(), (firingPoint ? firingPoint : object())->rotation()};
}

void WeaponVFXPlayer::OnAttackStarted() {
  // The effect calls this as it begins, after its delay. With a delay of half a second, it appears
  // where the firing point is then, not where it was when the attack started.
  const auto follow = [this](VisualEffectInfo& info) {
    const VisualEffectInfo firing = AtFiringPoint();
    info.position = firing.position;
    // The position is the firing point's either way; the flag chooses only the facing.
    info.rotation = weaponAttackStartEffectUseFiringPosition ? firing.rotation : object()->rotation();
  };
  if (weaponAttackStartEffect) CreateEffect(weaponAttackStartEffect, {.updatePosition = {this, follow}});
}

void WeaponVFXPlayer::OnAttackFirstLaunched() {
  if (weaponAttackEffect) CreateEffect(weaponAttackEffect, AtFiringPoint());
  if (weaponAttackOnTargetEffect) CreateEffect(weaponAttackOnTargetEffect, {.position = attacker_->targetPosition()});
}

void WeaponVFXPlayer::OnAttackLaunched() {
  if (weaponLaunchEffect) CreateEffect(weaponLaunchEffect, AtFiringPoint());
}

void WeaponVFXPlayer::OnAttackHit(const AttackHitEventArgs& args) {
  if (!weaponHitEffect) return;
  // Four zeros are not a rotation, so they are taken to mean that none was given.
  const Quat rotation = args.rotation == Quat{0, 0, 0, 0} ? Quat::identity : args.rotation;
  if (args.entity) {
    CreateEffect(weaponHitEffect, {args.hit, rotation, args.entity->object()});
  } else {
    // Nothing was struck, so the miss effect gets the point but no target.
    CreateEffect(weaponMissEffect, {args.hit, rotation});
  }
}

void WeaponVFXPlayer::OnAttackStopped() {
  DestroyEffect(weaponAttackEffect);
  DestroyEffect(weaponAttackOnTargetEffect);
}

}  // namespace tide
