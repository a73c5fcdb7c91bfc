#include "game/world/entity/entity_scanner.h"

#include "engine/physics/physics.h"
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

void ComponentScannerBase::VisitOverlaps(Buffer& buffer, const std::function<void(SceneObject&)>& visit) {
  if (radius() <= 0) Log::Error("scanner radius is 0");
  const int found = Physics::OverlapSphere(position(), radius(), buffer.colliders, scanLayerMask);
  for (int i = 0; i < found; ++i) visit(*buffer.colliders[i]->object());
  if (found == buffer.colliders.count()) {
    Log::Error("Preallocated array not enough");
    buffer.colliders.resize(2 * found);
  }
}

template class ComponentScanner<Entity>;

REFLECT(EntityScanner) {
  FIELD(baseEngageRange);
  FIELD(weaponEngageRange);
}

void EntityScanner::OnWake() { entityManager_ = EntityManager::Instance(); }

Handle<Entity> EntityScanner::GetComponentFromSceneObject(SceneObject& found) {
  return entityManager_->GetRootEntity(&found);
}

}  // namespace tide
