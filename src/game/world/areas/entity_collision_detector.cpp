/*
 * Turns the collider contacts of a trigger into arrivals and departures of entities, which a
 * subclass handles. Until the restore routine has run, contacts only change a waiting list; then
 * the list is replayed through the normal entry path, and later contacts are passed on directly.
 */
#include "game/world/areas/entity_collision_detector.h"

#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(EntityCollisionDetector) {}

Handle<CollisionTrigger> EntityCollisionDetector::collisionTrigger() {
  if (!collisionTrigger_) collisionTrigger_ = AddOrGetComponent<CollisionTrigger>();
  return collisionTrigger_;
}

void EntityCollisionDetector::OnWake() {
  collisionTrigger()->TriggerEnter.Add(this, &EntityCollisionDetector::OnColliderEnter);
  collisionTrigger()->TriggerExit.Add(this, &EntityCollisionDetector::OnColliderExit);
  // One step behind the entities themselves, so that they are restored before the waiting
  // colliders are resolved to them.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&EntityCollisionDetector::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
}

void EntityCollisionDetector::OnColliderEnter(Handle<Collider> collider) {
  if (!sceneInitialized_) {
    collidersToBeProcess_.Add(collider);
  } else if (const Handle<Entity> entity = RTSExtensions::GetRootEntity(collider)) {
    OnEntityEnter(entity);
  }
}

void EntityCollisionDetector::OnColliderExit(Handle<Collider> collider) {
  if (!sceneInitialized_) {
    // A collider that comes and goes before the restore leaves no trace: neither its entry nor its
    // exit is reported.
    collidersToBeProcess_.Remove(collider);
  } else if (const Handle<Entity> entity = RTSExtensions::GetRootEntity(collider)) {
    OnEntityExit(entity);
  }
}

void EntityCollisionDetector::OnSaveRestore() {
  // Has to be set before the replay, or OnColliderEnter would put each collider back on the
  // waiting list.
  sceneInitialized_ = true;
  for (const Handle<Collider>& collider : std::exchange(collidersToBeProcess_, {})) OnColliderEnter(collider);
}

}  // namespace tide
