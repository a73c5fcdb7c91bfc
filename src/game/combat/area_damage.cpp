/*
 * Asks physics for the colliders on the entity layer within a sphere and maps them to their root
 * entities.
 */
#include "game/combat/area_damage.h"

#include "engine/physics/physics.h"
#include "game/core/global_var.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

List<Handle<Entity>> EntitiesInSphere(Vec3 center, float radius) {
  List<Handle<Entity>> entities;
  for (const Handle<Collider>& collider :
       Physics::OverlapSphere(center, radius, GlobalVar::LayerMasks::entityLayer())) {
    // A collider without a root entity is skipped, so the list holds no empty handles.
    if (const Handle<Entity> entity = RTSExtensions::GetRootEntity(collider)) entities.Add(entity);
  }
  return entities;
}

}  // namespace tide
