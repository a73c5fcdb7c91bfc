/*
 * Describes the query's reflected fields, tests a query against an entity's row, and hashes it for
 * use as a key.
 */
#include "game/world/registry/entity_query.h"

#include "game/data/entities/entity_config.h"

namespace tide {

REFLECT(EntityQuery) {
  FIELD(locationId);
  FIELD(entityConfigId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(propertyFlag);
  FIELD(team);
  FIELD(characterId);
}

// A criterion at its default passes. Location, team and `characterId` are not part of a row and
// are left to the caller.
bool EntityQuery::MatchesRow(const EntityConfig& config) const {
  return (!hasConfigId() || config.id == *entityConfigId) &&
         (entityType == EntityType::None || config.type == entityType) &&
         (propertyFlag == EntityPropertyFlag::None || HasAnyFlag(config.property, propertyFlag));
}

// Equality compares nothing but this hash, so a new field must be mixed in here to count. Unsigned
// arithmetic lets the products wrap.
int EntityQuery::GetHashCode() const {
  constexpr uint32_t kSeed = 0x050C5D1F;
  constexpr uint32_t kPrime = 16777619;
  uint32_t hash = static_cast<uint32_t>(locationId) ^ kSeed;
  const auto mix = [&](auto value) { hash = (hash * kPrime) ^ static_cast<uint32_t>(value); };
  if (entityConfigId) mix(std::hash<std::string>()(*entityConfigId));
  mix(entityType);
  mix(propertyFlag);
  mix(team);
  mix(characterId);
  return static_cast<int>(hash);
}

}  // namespace tide
