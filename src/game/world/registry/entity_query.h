#pragma once

#include "engine/engine.h"
#include "game/data/entities/entity_type.h"

namespace tide {

class EntityConfig;

/// A set of entities, described by what they must be. The defaults restrict nothing.
struct EntityQuery {
  REFLECTED_STRUCT(EntityQuery)

  bool hasConfigId() const { return entityConfigId && !entityConfigId->empty(); }
  /// Tests the row id, the kind and the flags.
  bool MatchesRow(const EntityConfig& config) const;
  int GetHashCode() const;
  /// Queries are equal when their hashes are.
  bool operator==(const EntityQuery& other) const { return GetHashCode() == other.GetHashCode(); }

  int locationId = -1;
  std::optional<std::string> entityConfigId = std::nullopt;
  EntityType entityType = EntityType::None;
  /// Any one of these flags will do.
  EntityPropertyFlag propertyFlag = EntityPropertyFlag::None;
  int team = -1;
  /// A hero's place among the heroes, ordered by id.
  int characterId = -1;
};

}  // namespace tide

template <>
struct std::hash<tide::EntityQuery> {
  size_t operator()(const tide::EntityQuery& query) const { return static_cast<uint32_t>(query.GetHashCode()); }
};
