/*
 * Keeps track of the entities inside a trigger volume and tells listeners of each arrival and
 * departure. The base class turns collider contacts into OnEntityEnter and OnEntityExit, which
 * update the member list and raise the events. Deaths, of a member or of the aura's own entity,
 * are led through OnEntityExit as well, so listeners have one way to learn that an effect has to
 * end. OnWake sets the trigger's layer mask, which also limits the overlap check.
 */
#include "game/world/areas/effect_aura.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/geometry/physics_util.h"
#include "game/core/global_var.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {
namespace {
// Draws the area a tenth wider than the box: a box of 10 by 4 gets a sprite of 11 by 4.4.
constexpr float kSpriteOverhang = 1.1f;
}

REFLECT(EffectAura) {
  FIELD(radius_);
  FIELD(auraAreaSprite_);
}

void EffectAura::OnWake() {
  Super::OnWake();
  collisionTrigger()->mask = GlobalVar::LayerMasks::entityLayer();
  affectingEntities_.Init({this, &EffectAura::OnMemberDeath});
  // A radius of zero leaves the object's scale as it was authored.
  if (radius_ > 0) SetRadius(radius_);
  if (!auraAreaSprite_) return;
  if (const auto box = auraCollider().As<BoxCollider>()) auraAreaSprite_->SetSize(box->size().xz() * kSpriteOverhang);
}

Handle<Collider> EffectAura::auraCollider() {
  if (!auraCollider_) auraCollider_ = GetComponent<Collider>();
  if (!auraCollider_) {
    const Handle<SphereCollider> sphere = object()->AddComponent<SphereCollider>();
    // With a sphere of radius 1, the object's scale alone sets the reach: a scale of 5 gives a
    // radius of 5 under an unscaled parent.
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    auraCollider_ = sphere;
  }
  return auraCollider_;
}

void EffectAura::SetRadius(float radius) {
  radius_ = radius;
  object()->SetLocalScale(Vec3::one * radius);
  // Called for its side effect, which is to add the sphere if the object has no collider yet.
  auraCollider();
}

void EffectAura::ClearEffect() {
  EntityEnterAura.Clear();
  EntityExitAura.Clear();
}

List<Handle<Entity>> EffectAura::GetAffectingEntitiesOverlapCheck() {
  List<Handle<Collider>> found;
  // A collider that is neither a sphere nor a box yields an empty list.
  if (const auto sphere = auraCollider().As<SphereCollider>()) {
    found = PhysicsUtil::OverlapSphere(sphere, collisionTrigger()->mask);
  } else if (const auto box = auraCollider().As<BoxCollider>()) {
    found = PhysicsUtil::OverlapBox(box, collisionTrigger()->mask);
  }
  return found.Select([](Handle<Collider> collider) { return RTSExtensions::GetRootEntity(collider); });
}

void EffectAura::OnEntityEnter(Handle<Entity> entity) {
  // An entity with two colliders enters twice: it is listed once, but the event is raised both
  // times.
  if (!IsAffectingEntity(entity)) affectingEntities_.Add(entity);
  EntityEnterAura.SafeInvoke(*this, {entity, true});
}

void EffectAura::OnEntityExit(Handle<Entity> entity) {
  affectingEntities_.Remove(entity);
  EntityExitAura.SafeInvoke(*this, {entity, false});
}

void EffectAura::OnEntityCreated() {
  RTSExtensions::GetRootEntity(object())->EntityDeath.AddOnce(this, &EffectAura::OnOwnerDeath);
}

void EffectAura::OnMemberDeath(const EntityDeathEventArgs& args) {
  OnEntityExit(args.entity);
  // The trigger must forget the collider too, or its later exit would report the same departure
  // again.
  collisionTrigger()->colliders.Remove(args.entity->entityCollider());
}

void EffectAura::OnOwnerDeath(const EntityDeathEventArgs& args) {
  args.entity->EntityDeath.Remove(this, &EffectAura::OnOwnerDeath);
  // The members are returned by value, so OnEntityExit can take them off the aura's own list
  // during the loop.
  for (const Handle<Entity>& member : affectingEntities()) OnEntityExit(member);
  // Or they would all leave a second time when the trigger is switched off.
  collisionTrigger()->colliders.clear();
}

}  // namespace tide
