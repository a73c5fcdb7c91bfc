#pragma once

#include "engine/engine.h"

namespace tide {

class Collider;
class CollisionTrigger;
class Entity;

/// An area that reacts to entities. Contacts made before the stage's entities are restored are held back and
/// replayed afterwards, so that it only ever sees whole entities.
class EntityCollisionDetector : public Component {
  REFLECTED(EntityCollisionDetector, Component)

 public:
  /// Added to the object if it has none.
  Handle<CollisionTrigger> collisionTrigger();
  void SetCollisionTrigger(Handle<CollisionTrigger> trigger) { collisionTrigger_ = trigger; }

  virtual void OnEntityEnter(Handle<Entity> entity) = 0;
  virtual void OnEntityExit(Handle<Entity> entity) = 0;

 protected:
  void OnWake() override;

 private:
  void OnColliderEnter(Handle<Collider> collider);
  void OnColliderExit(Handle<Collider> collider);
  void OnSaveRestore();

  Handle<CollisionTrigger> collisionTrigger_;
  bool sceneInitialized_ = false;
  List<Handle<Collider>> collidersToBeProcess_;
};

}  // namespace tide
