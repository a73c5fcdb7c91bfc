#pragma once

#include "game/world/areas/entity_collision_detector.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/entity_ref.h"

namespace tide {

class SpriteRenderer;

/// An area around an entity that knows who stands in it. What that means is up to its listeners.
class EffectAura : public EntityCollisionDetector, public IEntityCreatedListener {
  REFLECTED(EffectAura, EntityCollisionDetector)

 public:
  struct EntityAuraEventArgs {
    Handle<Entity> entity;
    bool enter = false;
  };

  /// Once for each collider that enters.
  Event<EffectAura&, const EntityAuraEventArgs&> EntityEnterAura;
  /// Also when a member dies, and for every member when the aura's own entity does.
  Event<EffectAura&, const EntityAuraEventArgs&> EntityExitAura;

  /// In the order in which they entered.
  List<Handle<Entity>> affectingEntities() const { return affectingEntities_.value(); }
  bool IsAffectingEntity(Handle<Entity> entity) const { return affectingEntities_.Contains(entity); }
  /// Asks the physics instead: the entity of each overlapping collider, or none in its place.
  List<Handle<Entity>> GetAffectingEntitiesOverlapCheck();

  /// A trigger sphere of radius 1 unless the object has a collider of its own.
  Handle<Collider> auraCollider();
  float radius() const { return radius_; }
  /// Scales the aura's object.
  void SetRadius(float radius);
  Handle<SpriteRenderer> AuraAreaSprite() const { return auraAreaSprite_; }
  /// Drops every listener.
  void ClearEffect();

  void OnEntityEnter(Handle<Entity> entity) override;
  void OnEntityExit(Handle<Entity> entity) override;
  void OnEntityCreated() override;

 protected:
  void OnWake() override;

 private:
  void OnMemberDeath(const EntityDeathEventArgs& args);
  void OnOwnerDeath(const EntityDeathEventArgs& args);

  EntityListRef affectingEntities_;
  Handle<Collider> auraCollider_;
  float radius_ = 0;
  Handle<SpriteRenderer> auraAreaSprite_;
};

}  // namespace tide
