/*
 * Deals damage through trigger volumes that are switched on and off in the course of an attack.
 * Set-up collects the volumes and gives each a reporter, whose reports go through HitOwnerOf to
 * OnHit. DealDamage notes each victim, OnHit turns away those already noted, and closing the
 * volumes clears the notes for the next opening. The subclasses change how the volumes move, which
 * reports count and what happens when the attack stops.
 */
#include "game/combat/weapons/collider_weapon.h"

#include "engine/anim/clip_player.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/global_var.h"
#include "game/data/combat/weapon_config.h"
#include "game/presentation/particles/particle_beam.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(MeleeWeapon) {}

REFLECT(ColliderWeapon) { FIELD(attackOnceOnly); }

void ColliderWeapon::InitWeapon() {
  Super::InitWeapon();
  // A missing marker ends the set-up here, so this call sets no radius.
  if (!FindDamageColliders()) return;
  for (const Handle<Collider>& collider : damageColliderList_) {
    collider->SetIsTrigger(true);
    SetRadius(collider, weaponConfig->colliderRadius);
  }
}

bool ColliderWeapon::FindDamageColliders() {
  // Without configured names, the colliders below the weapon itself serve as volumes. Otherwise
  // each name stands for an object in the unit's model, which gets a sphere collider if it has
  // none.
  if (weaponConfig->colliderNames.empty()) {
    for (const Handle<Collider>& collider : GetComponentsInChildren<Collider>(true)) AddDamageCollider(collider);
  }
  for (const std::string& markerName : weaponConfig->colliderNames) {
    const Handle<SceneObject> marker = entity()->object()->FindRecursive(markerName);
    if (!marker) {
      Log::Warning("Cannot not found model collider marker for weapon: {}", weaponConfig->id);
      return false;
    }
    AddDamageCollider(marker->AddOrGetComponent<SphereCollider>());
  }
  return true;
}

void ColliderWeapon::AddDamageCollider(Handle<Collider> collider) {
  collider->object()->SetActive(false);
  const Handle<CollisionTriggerStay> reporter = collider->AddOrGetComponent<CollisionTriggerStay>();
  reporter->mask = GlobalVar::LayerMasks::entityLayer();
  // Set-up can run more than once on the same colliders, so neither the listener nor the list
  // entry may be doubled.
  reporter->TriggerStay.AddOnce(this, &ColliderWeapon::OnLayerMaskedTriggerStay);
  if (!damageColliderList_.Contains(collider)) damageColliderList_.Add(collider);
}

void ColliderWeapon::SetDamageCollidersEnable(bool on) {
  for (const Handle<Collider>& collider : damageColliderList_) {
    collider->object()->SetActive(on);
    collider->GetComponent<CollisionTriggerStay>()->enableTrigger = on;
  }
}

void ColliderWeapon::CloseVolumes() {
  SetDamageCollidersEnable(false);
  damageDealtTo_.clear();
}

void ColliderWeapon::StartAttack() {
  SetDamageCollidersEnable(false);
  Super::StartAttack();
}

ColliderWeapon::Steps ColliderWeapon::GetAttackActions() {
  return TimedSteps({this, [this](int index) {
                       // Even steps open and odd steps close: of four timings, 0 and 2 open the
                       // volumes, 1 and 3 close them. Only an opening counts as a launch.
                       if (index % 2 != 0) return CloseVolumes();
                       SetDamageCollidersEnable(true);
                       HandleAttackLaunched(index);
                     }});
}

void ColliderWeapon::HitOwnerOf(Handle<Collider> other) {
  const Handle<Entity> victim = RTSExtensions::GetRootEntity(other);
  if (victim && CanAffectEntity(victim)) OnHit(victim);
}

void ColliderWeapon::OnHit(const ActionTarget& victim) {
  // A volume reports an entity again and again while it stays inside, and the list makes one hit
  // of that. A target that is no entity, such as a point, is ignored.
  if (!victim.entityValue() || (attackOnceOnly && damageDealtTo_.Contains(victim.entityValue()))) return;
  Super::OnHit(victim);
}

AttackDamageInfo ColliderWeapon::DealDamage(Handle<Entity> victim) {
  // Noted before the damage is dealt, so that a report raised meanwhile already finds the victim
  // on the list.
  damageDealtTo_.Add(victim);
  return Super::DealDamage(victim);
}

void ColliderWeapon::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  // Needed when the attack stops between an opening and its closing, which would otherwise leave
  // the volumes on.
  CloseVolumes();
}

REFLECT(AnimatedColliderWeapon) {}

Handle<ClipPlayer> AnimatedColliderWeapon::colliderAnimation() {
  if (!colliderAnimation_) colliderAnimation_ = GetComponentInChildren<ClipPlayer>(true);
  return colliderAnimation_;
}

void AnimatedColliderWeapon::InitWeapon() {
  Super::InitWeapon();
  // The weapon is set up again for each life of its unit, and the volumes must not drift further each time.
  if (std::exchange(placed_, true)) return;
  // Relies on the base set-up having filled the list. The local position serves as the offset from
  // the firing point.
  for (const Handle<Collider>& collider : damageColliderList_) {
    collider->object()->SetPosition(collider->object()->localPosition() + firingPosition());
  }
}

void AnimatedColliderWeapon::StartAttack() {
  Super::StartAttack();
  // Has to follow the base call, which switches the volumes off.
  SetDamageCollidersEnable(true);
  const Ref<AnimationState> sweep = colliderAnimation()->states().front();
  // Fits the clip to the attack: a clip of 2 seconds and an interval of 0.5 give a speed of 4.
  sweep->speed = sweep->length() / attackInterval;
  // Rewinds, since the previous attack may have stopped the clip midway.
  sweep->time = 0;
  colliderAnimation()->Play(sweep->name());
}

void AnimatedColliderWeapon::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  colliderAnimation()->Stop();
}

REFLECT(LaserGun) {}

void LaserGun::OnWake() {
  Super::OnWake();
  beam_ = GetComponentInChildren<ParticleBeam>(true);
}

void LaserGun::AddDamageCollider(Handle<Collider> collider) {
  Super::AddDamageCollider(collider);
  // The base call comes first because it adds the reporter. Hits come from entering alone, as this
  // class leaves the handler for staying empty.
  collider->GetComponent<CollisionTriggerStay>()->TriggerEnter.AddOnce(this, &LaserGun::HitOwnerOf);
}

void LaserGun::StartAttack() {
  Super::StartAttack();
  beam_->StartBeam(targetEntity(), firingPointTransform());
}

void LaserGun::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  beam_->StopBeam();
}

REFLECT(SuicideExplosion) {}

// Needs at least one timing. An interval of 0.5 with a first timing of 0.5 becomes 0.6.
void SuicideExplosion::InitWeapon() {
  Super::InitWeapon();
  // Keeps the volumes open long enough to report.
  if (attackInterval <= damageTiming[0]) attackInterval += 0.1f;
}

void SuicideExplosion::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  // Comes last, so that the volumes are closed before the unit dies.
  entity()->KillIt();
}

}  // namespace tide
