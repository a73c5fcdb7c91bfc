/*
 * Resolves the game's layers by name and builds the ids of entity rows that exist once per level.
 * Nothing is cached here: each call looks its layer up again.
 */
#include "game/core/global_var.h"

namespace tide::GlobalVar {

// The `tide::` is needed, since a plain `Layers` would mean the namespace of that name in
// `GlobalVar`. The strings must match the engine's layer names, where the ally layers carry no
// prefix.
int Layers::allyUnitLayer() { return tide::Layers::IndexOf("Unit"); }
int Layers::enemyUnitLayer() { return tide::Layers::IndexOf("EnemyUnit"); }
int Layers::allyFacilityLayer() { return tide::Layers::IndexOf("Facility"); }
int Layers::enemyFacilityLayer() { return tide::Layers::IndexOf("EnemyFacility"); }
int Layers::resourcesLayer() { return tide::Layers::IndexOf("Resource"); }
int Layers::obstacleLayer() { return tide::Layers::IndexOf("Obstacle"); }
int Layers::floorLayer() { return tide::Layers::IndexOf("Floor"); }
int Layers::mapLocationLayer() { return tide::Layers::IndexOf("MapLocation"); }
int Layers::facilityMarkerLayer() { return tide::Layers::IndexOf("FacilityMarker"); }
int Layers::graphUpdateLayer() { return tide::Layers::IndexOf("GraphUpdate"); }

// The level is appended without padding or a range check: 2 gives "base_station2".
std::string SpecialConfigIds::BaseStation(int level) { return fmt::format("base_station{}", level); }
std::string SpecialConfigIds::CraftingFacility(int level) { return fmt::format("crafting_facility{}", level); }
std::string SpecialConfigIds::CookingFacility(int level) { return fmt::format("cooking_facility{}", level); }

}  // namespace tide::GlobalVar
