#pragma once

#include "engine/engine.h"

/// Values that many parts of the game share.
namespace tide::GlobalVar {

inline constexpr int MaxPlayerUnit = 4;
inline constexpr int MaxRandomMission = 2;
/// As a location id in a query: no location filter.
inline constexpr int anyLocation = -1;
/// The Euler angles that a base station takes when it transforms.
inline constexpr Vec3 baseStationTargetRotation{0, 180, 0};
inline constexpr const char* boss01_curlCounterAttack = "boss01_curlCounterAttack";
inline constexpr const char* boss01_roll = "boss01_roll";

namespace Team {
inline constexpr int Default = -1;
inline constexpr int PlayerTeam = 0;
inline constexpr int EnemyTeam = 1;
inline constexpr int NeutralTeam = 2;
}  // namespace Team

namespace Layers {
int allyUnitLayer();
int enemyUnitLayer();
int allyFacilityLayer();
int enemyFacilityLayer();
int resourcesLayer();
int obstacleLayer();
int floorLayer();
int mapLocationLayer();
int facilityMarkerLayer();
int graphUpdateLayer();
}  // namespace Layers

namespace LayerMasks {
inline LayerMask allyUnitLayer() { return LayerMask::OfLayer(Layers::allyUnitLayer()); }
inline LayerMask enemyUnitLayer() { return LayerMask::OfLayer(Layers::enemyUnitLayer()); }
inline LayerMask allyFacilityLayer() { return LayerMask::OfLayer(Layers::allyFacilityLayer()); }
inline LayerMask enemyFacilityLayer() { return LayerMask::OfLayer(Layers::enemyFacilityLayer()); }
inline LayerMask resourcesLayer() { return LayerMask::OfLayer(Layers::resourcesLayer()); }
inline LayerMask obstacleLayer() { return LayerMask::OfLayer(Layers::obstacleLayer()); }
inline LayerMask floorLayer() { return LayerMask::OfLayer(Layers::floorLayer()); }
inline LayerMask mapLocationLayer() { return LayerMask::OfLayer(Layers::mapLocationLayer()); }
inline LayerMask facilityMarkerLayer() { return LayerMask::OfLayer(Layers::facilityMarkerLayer()); }
inline LayerMask graphUpdateLayer() { return LayerMask::OfLayer(Layers::graphUpdateLayer()); }

inline LayerMask unitLayer() { return allyUnitLayer() | enemyUnitLayer(); }
inline LayerMask facilityLayer() { return allyFacilityLayer() | enemyFacilityLayer(); }
inline LayerMask allyLayer() { return allyUnitLayer() | allyFacilityLayer(); }
inline LayerMask enemyLayer() { return enemyUnitLayer() | enemyFacilityLayer(); }
inline LayerMask entityLayer() { return unitLayer() | facilityLayer() | resourcesLayer(); }
}  // namespace LayerMasks

/// Rows of the entity table that code creates or recognises.
namespace SpecialConfigIds {
inline constexpr const char* MapLocationIndicator = "maplocation_indicator";
inline constexpr const char* MapRevealer = "map_revealer";
inline constexpr const char* PlayerCorpse = "player_corpse";
inline constexpr const char* EnemyCorpse = "corpse";
inline constexpr const char* PowerupBox = "powerup_box";
inline constexpr const char* LootBox = "lootbox001";
inline constexpr const char* ResourceBox = "resourcebox001";
inline constexpr const char* Construction = "construction";
inline constexpr const char* TransformationFacility = "transformation_facility";
inline constexpr const char* MainCampStorage = "main_camp";
inline constexpr const char* TearGas = "teargas";
std::string BaseStation(int level);
std::string CraftingFacility(int level);
std::string CookingFacility(int level);
}  // namespace SpecialConfigIds

/// The steps that restore a stage run from the lowest of these to the highest.
namespace SaveRestoreExecuteOrder {
inline constexpr int Default = 0;
inline constexpr int Map = 1;
inline constexpr int CameraGestureControl = 2;
inline constexpr int DayNight = 3;
inline constexpr int UI = 4;
inline constexpr int Entity = 5;
inline constexpr int Trigger = 99;
inline constexpr int UIPanel = 100;
inline constexpr int GameState = 999;
}  // namespace SaveRestoreExecuteOrder

namespace SelectionColor {
inline constexpr Color Player{0, 1, 0, 1};
inline constexpr Color Enemy{1, 0, 0, 1};
/// Far brighter than white on purpose; the highlight takes it as it stands.
inline constexpr Color Resource{0, 255, 192, 1};
}  // namespace SelectionColor

namespace ResourcesPath {
inline constexpr const char* EntityComponents = "EntityComponents/";
}

namespace UISetting {
inline constexpr float DescBubbleHoldTime = 0.1f;
}

}  // namespace tide::GlobalVar
