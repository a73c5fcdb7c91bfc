/*
 * Each location registers itself and creates its entity table as it wakes, then keeps that table
 * current as entities cross its trigger.
 */
#include "game/world/map/map_location.h"

#include "game/core/global_var.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(MapLocation) {
  FIELD(id_);
  FIELD(locationName_);
  FIELD(shouldNotifyEntityManager);
}

void MapLocation::OnWake() {
  Super::OnWake();
  collisionTrigger()->mask = mask = GlobalVar::LayerMasks::entityLayer();
  MapLocationManager::Instance()->AddLocation(this);
  // The lookup key and this table both take the id held at waking, so id_ must be set before; a
  // later SetId moves neither.
  entityTable = EntityManager::Instance()->CreateLocationEntityTable(id_);
}

List<Handle<Entity>> MapLocation::GetCollidingEntities() const {
  return EntityManager::Instance()->GetEntities({.locationId = id_});
}

void MapLocation::OnEntityEnter(Handle<Entity> entity) {
  EntityManager::Instance()->AddEntityToLocation(entity, id_);
  TriggerEnter.Invoke(*this, {this, entity});
  ClearCachedQueryResult();
}

void MapLocation::OnEntityExit(Handle<Entity> entity) {
  // Without a registry only the table update is skipped; the event and the cache clearing still
  // follow.
  if (shouldNotifyEntityManager && EntityManager::Exists())
    EntityManager::Instance()->RemoveEntityFromLocation(entity, id_);
  TriggerExit.Invoke(*this, {this, entity});
  ClearCachedQueryResult();
}

}  // namespace tide
