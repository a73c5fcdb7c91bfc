#include "game/world/registry/scene_preplace_unit_setup.h"

#include "game/world/entity/entity.h"

namespace tide {

namespace {

/// While a scene loads, an entity below the holder would otherwise wake only after it.
void WakeNow(Entity& entity) {
  if (entity.hasWoken() || !entity.object()->activeInHierarchy()) return;
  entity.object()->SetActive(false);
  entity.object()->SetActive(true);
}

}  // namespace

REFLECT(ScenePreplaceUnitSetup) {
  FIELD(extraEntityHolders);
  FIELD(autoSetup);
}

void ScenePreplaceUnitSetup::OnWake() {
  if (autoSetup) Setup();
}

void ScenePreplaceUnitSetup::Setup() {
  List<Handle<SceneObject>> holders{object()};
  holders.AddRange(extraEntityHolders);
  for (const Handle<SceneObject>& holder : holders) {
    for (const Handle<Entity>& entity : holder->GetComponentsInChildren<Entity>()) {
      WakeNow(*entity);
      entity->Setup();
    }
  }
}

}  // namespace tide
