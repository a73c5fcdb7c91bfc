#pragma once

#include "game/combat/attacker_component.h"
#include "game/core/object_pool_manager.h"

namespace tide {

class Collider;
class CollisionTrigger;

/// A pooled flying object with the damage values of the weapon that launched it, through whose events it reports.
class Projectile : public AttackerComponent, public IPoolableObject {
  REFLECTED(Projectile, AttackerComponent)

 public:
  MEMBER_ENUM(ProjectileMovementType, Line, Projectile);

  virtual void Fire(Handle<AttackerComponent> launcher, const ActionTarget& aim);
  virtual void Disappear();
  /// It hits nothing but the entity it follows.
  bool singleTarget() const { return !pierce && followTarget; }

  using AttackerComponent::OnHit;
  void InitWeapon() override;
  bool CanAffectEntity(Handle<Entity> other) const override;
  void OnHit(const ActionTarget& victim) override;
  void StopAttack() override;
  void RaiseOnHitEvent(const AttackHitEventArgs& args) override;
  void RaiseDamageDealtEvent(const DamageEventArgs& args) override;
  Handle<Entity> GetAttackSource() const override { return source; }

  void OnEnterPool() override { object()->SetActive(false); }
  void OnExitPool() override { object()->SetActive(true); }
  void OnPreloaded() override {}

  ProjectileMovementType movementType = ProjectileMovementType::Line;
  /// It hits what it touches on the way.
  bool useCollision = true;
  bool pierce = false;
  bool followTarget = true;
  /// Above 0, it flies just that far towards the target.
  float disapperDistance = 0;
  float speed = 10;
  /// The arc's height for each unit of distance.
  float bezierCurveHeightFactor = 0.5f;

  Handle<Entity> source;
  Handle<AttackerComponent> sourceAttacker;
  Vec3 destination;

 protected:
  void OnWake() override;
  void OnFrame() override;
  void StartAttack() override { attacking_ = true; }
  void GetAttackHitEventInfo(AttackHitEventArgs& args) override;
  void OnTargetDeath() override { SetTargetEntity(nullptr); }
  void OnAttackSequenceStopped() override;
  virtual void MoveForwardToTarget();
  virtual void MoveForwardToDestination();
  virtual void HandleCollision(Handle<Collider> other);

 private:
  float ArcHeight() const { return Distance(origin_, destination) * bezierCurveHeightFactor; }
  Vec3 Direction() const;
  Vec3 NextPosition() const;
  void MoveTo(Vec3 next);
  Routine DisappearRoutine();

  Handle<CollisionTrigger> collisionTrigger_;
  bool attacking_ = false;
  bool targetHit_ = false;
  Vec3 origin_;
  float time_ = 0;
  /// The planned length of an arced flight.
  float duration_ = 0;
};

/// Flies through entities, each of which takes less than the one before.
class PierceProjectile : public Projectile {
  REFLECTED(PierceProjectile, Projectile)

 public:
  using Projectile::DealDamage;
  using Projectile::OnHit;
  void Fire(Handle<AttackerComponent> launcher, const ActionTarget& aim) override;
  void OnHit(const ActionTarget& victim) override;
  AttackDamageInfo DealDamage(Handle<Entity> victim) override;

 private:
  int hitCount_ = 0;
};

}  // namespace tide
