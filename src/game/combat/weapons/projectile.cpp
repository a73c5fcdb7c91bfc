/*
 * Flies a pooled object to a target or a point and hits what it meets or reaches. Fire sets up the
 * flight, OnFrame moves it one step at a time, and a hit comes from a collision or from arrival.
 * The attacking flag ties this together: movement and collisions count while it is set, and
 * clearing it sends the object back to the pool. The piercing variant flies on after a hit and
 * weakens with each entity.
 */
#include "game/combat/weapons/projectile.h"

#include "game/combat/hit_effects/on_hit_effect.h"
#include "game/core/global_var.h"
#include "game/data/combat/weapon_config.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(Projectile) {
  FIELD(movementType);
  FIELD(useCollision);
  FIELD(pierce);
  FIELD(followTarget);
  FIELD(disapperDistance);
  FIELD(speed);
  FIELD(bezierCurveHeightFactor);
}

void Projectile::OnWake() {
  Super::OnWake();
  if (!useCollision) return;
  collisionTrigger_ = AddOrGetComponent<CollisionTrigger>();
  collisionTrigger_->mask = GlobalVar::LayerMasks::entityLayer();
  collisionTrigger_->TriggerEnter.AddOnce(this, &Projectile::HandleCollision);
}

void Projectile::InitWeapon() {
  Super::InitWeapon();
  // An explosion also catches those that the projectile itself would pass by.
  if (weaponOnHitEffect)
    weaponOnHitEffect->Init(this, [this](Handle<Entity> other) { return Super::CanAffectEntity(other); });
}

void Projectile::Fire(Handle<AttackerComponent> launcher, const ActionTarget& aim) {
  source = launcher->entity();
  sourceAttacker = launcher;
  team = source->team();
  origin_ = position();
  // A set distance wins over following. From (0, 0, 0) towards (3, 0, 4) with a distance of 10,
  // the flight ends at (6, 0, 8).
  if (disapperDistance > 0) {
    SetTargetPosition(origin_ + (aim.targetPosition() - origin_).normalized() * disapperDistance);
  } else if (!followTarget) {
    SetTargetPosition(aim.targetPosition());
  } else {
    target->CopyValue(aim);
  }
  // A pooled object still has the values of its last flight, so the clock and the hit flag start
  // over.
  time_ = 0;
  targetHit_ = false;
  // Must be set before the duration is worked out, because ArcHeight reads both ends.
  destination = target->targetPosition();
  if (movementType == ProjectileMovementType::Projectile) {
    // The length of the arc is taken as two straight legs over its apex. For ends 8 apart on the
    // ground and a factor of 0.375, the apex is 3 high, each leg is 5, and a speed of 10 gives 1
    // second.
    const Vec3 apex = ((origin_ + destination) / 2).WithY(ArcHeight());
    duration_ = (Distance(origin_, apex) + Distance(destination, apex)) / speed;
  }
  StartAttack();
}

void Projectile::OnFrame() {
  if (!attacking_) return;
  time_ += Time::delta();
  targetEntity() ? MoveForwardToTarget() : MoveForwardToDestination();
}

Vec3 Projectile::Direction() const {
  // Past its planned time the curve runs on beyond the destination, which a projectile that lags would never reach.
  if (movementType == ProjectileMovementType::Line || time_ >= duration_) return destination - position();
  // Halfway along, a cubic curve takes a quarter of its height from its ends and three quarters
  // from the controls. With both ends at height 1 and an arc height of 4, the controls go to 5,
  // and 0.25 * 1 + 0.75 * 5 is 4 again.
  const auto controlHeight = static_cast<float>((ArcHeight() - 0.25 * origin_.y) / 0.75);
  const Vec3 control = ((origin_ + destination) / 2).WithY(controlHeight);
  return CubicBezier(origin_, control, control, destination, time_ / duration_) - position();
}

Vec3 Projectile::NextPosition() const { return position() + Direction().normalized() * speed * Time::delta(); }

void Projectile::MoveTo(Vec3 next) {
  object()->LookAt(next);
  object()->SetPosition(next);
}

void Projectile::MoveForwardToTarget() {
  destination = target->targetPosition();
  const Vec3 next = NextPosition();
  // It lands once the step is longer than what would be left after it: with a step of 1 and 1.5 to
  // go it lands, with 3 to go it moves on. The second test is for a projectile already at its
  // destination, whose step has no length and would never end the flight.
  if (Distance(next, position()) <= Distance(next, destination) && !Approximately(position(), destination))
    return MoveTo(next);
  object()->SetPosition(destination);
  // OnHit sets the flag, so a target already struck by collision is not struck again on arrival.
  if (!targetHit_) OnHit(ActionTarget(targetEntity()));
  StopAttack();
}

void Projectile::MoveForwardToDestination() {
  if (destination.isFinite()) {
    if (target->isValid()) destination = target->targetPosition();
    const Vec3 next = NextPosition();
    if (Distance(next, position()) < Distance(next, destination)) return MoveTo(next);
    object()->SetPosition(destination);
  }
  OnHit(ActionTarget(position()));
  StopAttack();
}

void Projectile::HandleCollision(Handle<Collider> other) {
  const Handle<Entity> victim = RTSExtensions::GetRootEntity(other);
  if (attacking_ && victim && victim->attackable() && CanAffectEntity(victim)) OnHit(victim);
}

// A projectile that follows one entity passes by all others, even when it touches them.
bool Projectile::CanAffectEntity(Handle<Entity> other) const {
  return Super::CanAffectEntity(other) && (!singleTarget() || other == targetEntity());
}

void Projectile::OnHit(const ActionTarget& victim) {
  targetHit_ = true;
  Super::OnHit(victim);
  if (!pierce) StopAttack();
}

void Projectile::GetAttackHitEventInfo(AttackHitEventArgs& args) {
  args.hit = position();
  args.rotation = object()->rotation();
}

// The launcher may be gone by the time of the hit, and then the event is dropped.
void Projectile::RaiseOnHitEvent(const AttackHitEventArgs& args) {
  if (sourceAttacker) sourceAttacker->RaiseOnHitEvent(args);
}

void Projectile::RaiseDamageDealtEvent(const DamageEventArgs& args) {
  if (sourceAttacker) sourceAttacker->RaiseDamageDealtEvent(args);
}

// A hit may already have stopped the attack when the movement code calls this. The flag makes the
// second call do nothing, so the object is released once per flight.
void Projectile::StopAttack() {
  if (attacking_) OnAttackSequenceStopped();
}

void Projectile::OnAttackSequenceStopped() {
  attacking_ = false;
  if (isActiveAndEnabled()) {
    StartRoutine(DisappearRoutine());
  } else {
    Disappear();
  }
}

// The trigger is off while the object waits out its last frame, and on again before release, so
// that the next flight finds it working.
Routine Projectile::DisappearRoutine() {
  if (collisionTrigger_) collisionTrigger_->enableTrigger = false;
  co_await NextFrame();
  if (collisionTrigger_) collisionTrigger_->enableTrigger = true;
  Disappear();
}

void Projectile::Disappear() { ObjectPoolManager::Instance()->ReleaseObject(object()); }

REFLECT(PierceProjectile) {}

void PierceProjectile::Fire(Handle<AttackerComponent> launcher, const ActionTarget& aim) {
  hitCount_ = 0;
  // Set before the base call whatever the template says, so that hits do not end the flight and it
  // is not bound to a single target.
  pierce = true;
  Super::Fire(launcher, aim);
}

void PierceProjectile::OnHit(const ActionTarget& victim) {
  // Asked first, since a victim that dies drops out of the target.
  const bool hitsEntity = static_cast<bool>(victim.entityValue());
  Super::OnHit(victim);
  if (hitsEntity) ++hitCount_;
}

AttackDamageInfo PierceProjectile::DealDamage(Handle<Entity> victim) {
  const float modifier = weaponConfig->GetParameters<WeaponConfig::PierceGunParams>()->hitCountDamageModifier;
  AttackDamageInfo info = GetDamageInfo(victim);
  // The count holds the entities hit before this one. With a modifier of 0.5, a damage of 40 goes
  // down to 20 and then 10.
  info.damage *= std::pow(modifier, static_cast<float>(hitCount_));
  DealDamage(victim, info);
  return info;
}

}  // namespace tide
