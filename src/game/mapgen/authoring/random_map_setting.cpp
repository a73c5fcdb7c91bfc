/*
 * Holds the arithmetic and the random picks behind the rules for strewing objects and choosing
 * buildings, and registers the fields of those assets.
 */
#include "game/mapgen/authoring/random_map_setting.h"

#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(MapGenerator::Variations) {
  FIELD(id);
  FIELD(minScale);
  FIELD(maxScale);
  FIELD(maxRotation);
  FIELD(rotationStep);
  FIELD(sceneObjects);
  FIELD(density);
  FIELD(intersection);
  FIELD(slopeTolerance);
  FIELD(alignToNormal);
  FIELD(followOnSurface);
  FIELD(maxCount);
}

REFLECT(MapObjectVariations) { FIELD(terrainMapTolerances); }
REFLECT(MapBuildingVariations) { FIELD(sceneObjectsSizeDict); }

REFLECT(RandomMapSetting) {
  FIELD(id);
  FIELD(islandBase);
  FIELD(variationsPallete);
  FIELD(buildingVariations);
  FIELD(buildingCount);
  FIELD(minHeight);
  FIELD(brushHeight);
}

// The first object speaks for the whole kind, so a kind should not mix entities with plain
// objects.
bool MapGenerator::Variations::IsEntity() const {
  if (!sceneObjects.empty()) return static_cast<bool>(RTSExtensions::GetRootEntity(sceneObjects.front()));
  Log::Error("The kind {} has no objects", id);
  return false;
}

float MapGenerator::Variations::CountFor(Vec3 areaSize) const {
  // An area of 20 by 30 at density 0.1 gives 60. Density 0 makes the divisor infinite and the
  // count 0.
  return std::min(static_cast<float>(maxCount), areaSize.x * areaSize.z / (1 / density));
}

float MapGenerator::Variations::YawFor(float draw) const {
  const float yaw = draw * maxRotation;
  // Rounds to the nearest step: a draw of 0.4 with a maximum of 360 and a step of 90 gives 144,
  // then 180.
  return rotationStep > 0 ? RoundToInt(yaw / rotationStep) * rotationStep : yaw;
}

// Picks from the size table alone, not from sceneObjects, and hides the base class's pick without
// a size.
Handle<SceneObject> MapBuildingVariations::GetRandomObject(int size) const {
  const List<Handle<SceneObject>> buildings = sceneObjectsSizeDict.Get(size);
  return buildings.empty() ? nullptr : buildings[Random::Range(0, buildings.count())];
}

}  // namespace tide
