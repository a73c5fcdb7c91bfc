#include "game/world/entity/entity_scanner.h"

#include "engine/physics/physics_world.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(ComponentScannerBase) {
  FIELD(autoScan);
  FIELD(autoScanInterval);
  FIELD(scanLayerMask);
  FIELD(radius_);
}

void ComponentScannerBase::OnFrame() {
  if (!autoScan) return;
  const float now = static_cast<float>(Time::now());
  if (now - lastScanTime_ <= autoScanInterval) return;
  lastScanTime_ = now;
  Rescan();
}

int ComponentScannerBase::Overlap(Buffer& buffer, int passOver) {
  if (radius() <= 0) Log::Error("scanner radius is 0");
  return RunState<PhysicsWorld>().OverlapObjects(Convex::Sphere(position(), radius()),
                                                 {.mask = scanLayerMask, .passOver = passOver}, buffer.objects);
}

void ComponentScannerBase::GrowIfFull(Buffer& buffer, int found) {
  if (found != buffer.objects.count()) return;
  Log::Error("Preallocated array not enough");
  buffer.objects.resize(2 * found);
}

template class ComponentScanner<Entity>;

REFLECT(EntityScanner) {
  FIELD(baseEngageRange);
  FIELD(weaponEngageRange);
}

void EntityScanner::OnWake() { entityManager_ = EntityManager::Instance(); }

Handle<Entity> EntityScanner::GetComponentFromSceneObject(Handle<SceneObject> found) {
  return entityManager_->GetRootEntity(found);
}

void EntityScanner::Rescan(int passOver) {
  // Once the registry has gone (a scene that unloads), each collider found fails to be looked up, as before.
  if (!entityManager_) return ComponentScanner<Entity>::Rescan();
  EntityManager& registry = *entityManager_;
  // The registry remembers the id of each entity's object, so an entity that sits on the owner is told without
  // reading the entity.
  RescanWhere(
      [&registry](const FoundObject& found, const Handle<SceneObject>& owner) -> Handle<Entity> {
        const EntityManager::RootEntity root = registry.GetRootEntityAndObject(found.object, found.id);
        return root.entity && root.object != owner.id() ? root.entity : nullptr;
      },
      passOver);
}

}  // namespace tide
