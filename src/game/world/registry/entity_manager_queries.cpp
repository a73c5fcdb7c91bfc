/*
 * Answers entity queries from the tables' indexes. GetEntities finds the table for the location,
 * starts from one index that fits the query, and filters by flags and team only where that index
 * has not settled them. GetUnits narrows its result to units, while IsEntityMatchQuery tests a
 * single entity without building a list.
 */
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

// Null for a location without a table. The pointer does not own the table; the registry does.
const EntityTable* EntityManager::FindTable(int locationId) const {
  return locationId == GlobalVar::anyLocation ? &globalEntityTable_ : locationEntityTables_.Get(locationId).get();
}

EntityManager::Entities EntityManager::GetEntities(const EntityQuery& query) const {
  const EntityTable* table = FindTable(query.locationId);
  // Both the table and the location itself must exist; otherwise the error is logged and the
  // result is empty.
  if (!table ||
      (query.locationId != GlobalVar::anyLocation && !MapLocationManager::Instance()->GetLocation(query.locationId))) {
    Log::Error("Location not found: {} stacktrace: {}", query.locationId, Error("").StackTrace());
    return {};
  }

  // The first case that fits decides: a row id goes before a hero's place, that before a kind, and
  // that before a flag. Criteria of the later cases are not looked at, except that a kind is still
  // combined with the flags.
  const Entities* candidates = &table->entityList();
  EntityPropertyFlag flagsToTest = EntityPropertyFlag::None;
  if (query.hasConfigId()) {
    candidates = &table->configId().Get(*query.entityConfigId);
  } else if (query.characterId != -1) {
    // With heroes 7, 12 and 30, a `characterId` of 1 gives hero 12. A place beyond the last hero
    // gives an empty list.
    const Handle<Entity> hero = GetHeroesById().ElementAtSafe(query.characterId);
    return hero ? Entities{hero} : Entities{};
  } else if (query.entityType != EntityType::None) {
    candidates = &table->entityType().Get(query.entityType);
    flagsToTest = query.propertyFlag;
  } else if (FlagCount(query.propertyFlag) == 1) {
    // There is an index for each single flag only, so a combination falls through to the filter
    // over the whole table.
    candidates = &table->GetEntityOfProperty(query.propertyFlag);
  } else {
    flagsToTest = query.propertyFlag;
  }

  // The index alone has answered the query, so no entity needs to be tested.
  if (flagsToTest == EntityPropertyFlag::None && query.team == -1) return *candidates;
  return candidates->Where([&](const Handle<Entity>& entity) {
    return (flagsToTest == EntityPropertyFlag::None || entity->HasProperty(flagsToTest)) &&
           (query.team == -1 || entity->team() == query.team);
  });
}

List<Handle<Unit>> EntityManager::GetUnits(const EntityQuery& query) const {
  List<Handle<Unit>> units;
  for (const Handle<Entity>& entity : GetEntities(query)) {
    if (const Handle<Unit> unit = entity.As<Unit>()) units.Add(unit);
  }
  return units;
}

EntityManager::Entities EntityManager::GetHeroesById() const {
  // Sorted as a local list, because the registry's own must keep the order of registration.
  Entities heroes = Heroes();
  // Compared as numbers, so 9 comes before 10, which text order would reverse. An id that is not a
  // number counts as 0.
  heroes.SortBy([](const Handle<Entity>& hero) { return TryParseInt(hero->id()).value_or(0); });
  return heroes;
}

bool EntityManager::IsEntityMatchQuery(const EntityQuery& query, Handle<Entity> entity) const {
  // An unknown location is simply no match here, and is not logged.
  if (query.locationId != GlobalVar::anyLocation) {
    const EntityTable* table = FindTable(query.locationId);
    if (!table || !table->Contains(entity)) return false;
  }
  return query.MatchesRow(*entity->entityConfig()) && (query.team == -1 || query.team == entity->team());
}

}  // namespace tide
