/*
 * Keeps locations reachable by id or name, and uses that lookup to attach entry handlers, place
 * marker entities and move locations back to their saved positions. No handle to a marker is held
 * here: hiding one finds it again through a registry query by location and property flag. A
 * location can be found only once it has been added, which it does itself on waking.
 */
#include "game/world/map/map_location_manager.h"

#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(MapLocationManager) {}

void MapLocationManager::OnWake() {
  Super::OnWake();
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&MapLocationManager::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Default);
}

Handle<MapLocation> MapLocationManager::GetLocation(const std::string& locationName) const {
  for (const auto& [id, location] : lookup_) {
    // The map is keyed by id, so a name is searched for one by one, past empty handles; with
    // duplicate names the first in map order wins.
    if (location && location->locName() == locationName) return location.As<MapLocation>();
  }
  return nullptr;
}

Handle<MapLocation> MapLocationManager::RequireLocation(int locationId) const {
  const Handle<MapLocation> location = GetLocation(locationId);
  if (!location) Log::Error("Location not found: {}", locationId);
  return location;
}

bool MapLocationManager::SubscribeToLocationTrigger(int locationId, const MapLocation::Handler& handler) {
  const Handle<MapLocation> location = RequireLocation(locationId);
  if (location) location->TriggerEnter.Add(handler);
  return static_cast<bool>(location);
}

bool MapLocationManager::UnsubscribeToLocationTrigger(int locationId, const MapLocation::Handler& handler) {
  const Handle<MapLocation> location = RequireLocation(locationId);
  if (location) location->TriggerEnter.Remove(handler);
  // True means that the location was found, not that the handler had been subscribed.
  return static_cast<bool>(location);
}

void MapLocationManager::ShowMapLocationIndicator(int locationId, const std::string& entityId) {
  // Removing the former marker first keeps repeated calls from piling them up.
  HideMapLocationIndicator(locationId);
  const Handle<MapLocation> location = GetLocation(locationId);
  if (!location) return;
  const std::string row = entityId.empty() ? GlobalVar::SpecialConfigIds::MapLocationIndicator : entityId;
  EntityFactory::Default()->CreateEntityWithConfig(row, GlobalVar::Team::PlayerTeam, location->position(), true);
}

void MapLocationManager::HideMapLocationIndicator(int locationId) {
  const List<Handle<Entity>> indicators = EntityManager::Instance()->GetEntities(
      {.locationId = locationId, .propertyFlag = EntityPropertyFlag::MapLocationIndicator});
  // One call kills at most one marker, the first that the query returns.
  if (!indicators.empty()) indicators.front()->KillIt();
}

void MapLocationManager::OnSaveRestore() {
  for (const auto& [id, saved] : StageDataManager::Instance()->MapLocationData()) {
    // Saved ids that match no location are passed over.
    if (const Handle<MapLocation> location = GetLocation(id)) location->object()->SetPosition(saved.position);
  }
}

}  // namespace tide
