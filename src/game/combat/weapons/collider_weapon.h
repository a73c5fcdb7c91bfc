#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class ClipPlayer;
class Collider;
class ParticleBeam;

/// Hits its target at each timing.
class MeleeWeapon : public AttackerComponent {
  REFLECTED(MeleeWeapon, AttackerComponent)
};

/// Hurts whatever is inside its volumes. The timings open and close them in turn.
class ColliderWeapon : public AttackerComponent {
  REFLECTED(ColliderWeapon, AttackerComponent)

 public:
  using AttackerComponent::DealDamage;
  using AttackerComponent::OnHit;
  void InitWeapon() override;
  void OnHit(const ActionTarget& victim) override;
  AttackDamageInfo DealDamage(Handle<Entity> victim) override;

  /// Each entity is hit once for each opening.
  bool attackOnceOnly = true;

 protected:
  void StartAttack() override;
  Steps GetAttackActions() override;
  void OnAttackSequenceStopped() override;
  virtual void AddDamageCollider(Handle<Collider> collider);
  virtual void OnLayerMaskedTriggerStay(Handle<Collider> other) { HitOwnerOf(other); }

  void SetDamageCollidersEnable(bool on);
  void HitOwnerOf(Handle<Collider> other);

  List<Handle<Collider>> damageColliderList_;

 private:
  bool FindDamageColliders();
  void CloseVolumes();

  List<Handle<Entity>> damageDealtTo_;
};

/// Its volumes start at the firing point and move by an animation that lasts as long as the attack.
class AnimatedColliderWeapon : public ColliderWeapon {
  REFLECTED(AnimatedColliderWeapon, ColliderWeapon)

 public:
  void InitWeapon() override;

 protected:
  void StartAttack() override;
  void OnAttackSequenceStopped() override;

 private:
  Handle<ClipPlayer> colliderAnimation();

  Handle<ClipPlayer> colliderAnimation_;
  bool placed_ = false;
};

/// A beam that hits each entity as it enters.
class LaserGun : public AnimatedColliderWeapon {
  REFLECTED(LaserGun, AnimatedColliderWeapon)

 protected:
  void OnWake() override;
  void AddDamageCollider(Handle<Collider> collider) override;
  void OnLayerMaskedTriggerStay(Handle<Collider>) override {}
  void StartAttack() override;
  void OnAttackSequenceStopped() override;

 private:
  Handle<ParticleBeam> beam_;
};

/// Ends its own unit when the attack ends, whatever has become of the target.
class SuicideExplosion : public ColliderWeapon {
  REFLECTED(SuicideExplosion, ColliderWeapon)

 public:
  void InitWeapon() override;

 protected:
  void OnTargetDeath() override {}
  void OnAttackSequenceStopped() override;
};

}  // namespace tide
