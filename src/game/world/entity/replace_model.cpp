#include "game/world/entity/replace_model.h"

#include "engine/nav/nav_mesh_cut.h"
#include "engine/physics/collider.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {

/// Out of the entity at once, so that no search finds it before the frame ends.
void Discard(Handle<SceneObject> part) {
  part->SetActive(false);
  part->SetParent(nullptr);
  Destroy(part);
}

}  // namespace

Handle<SceneObject> ReplaceModel(Entity& entity, const std::string& templatePath) {
  if (entity.model) Discard(entity.model);
  if (const Handle<Collider> collider = entity.entityCollider()) Discard(collider->object());
  entity.modelMaterials.clear();
  const Handle<SceneObject> model = EntityFactory::Default()->CloneModel(templatePath, &entity, true, true);
  if (const Handle<NavMeshCut> cut = entity.GetComponent<NavMeshCut>()) cut->ForceUpdate();
  return model;
}

}  // namespace tide
