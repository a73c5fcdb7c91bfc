#pragma once

#include "game/mapgen/authoring/island_base.h"

namespace tide {

namespace MapGenerator {

/// One kind of decoration, and the rules for strewing it.
class Variations : public Asset {
  REFLECTED(Variations, Asset)

 public:
  Handle<SceneObject> GetRandomObject() const { return sceneObjects[Random::Range(0, sceneObjects.count())]; }
  bool IsEntity() const;
  /// How many to try on an area of that size; a fraction counts as one more.
  float CountFor(Vec3 areaSize) const;
  /// The yaw for a draw in [0, 1].
  float YawFor(float draw) const;
  float RandomYaw() const { return maxRotation > 0 ? YawFor(Random::Value()) : 0; }
  Vec3 RandomScale() const { return Vec3::one * Lerp(minScale, maxScale, Random::Value()); }

  std::string id;
  float minScale = 1;
  float maxScale = 1;
  float maxRotation = 0;
  float rotationStep = 0;
  List<Handle<SceneObject>> sceneObjects;
  /// Objects to the square unit.
  float density = 0.1f;
  /// The largest share of its box that may overlap another.
  float intersection = 0;
  float slopeTolerance = 90;
  bool alignToNormal = true;
  bool followOnSurface = true;
  int maxCount = 2500;
};

}  // namespace MapGenerator

class MapObjectVariations : public MapGenerator::Variations {
  REFLECTED(MapObjectVariations, MapGenerator::Variations)

 public:
  int NumOfObject() const { return sceneObjects.count(); }

  /// The chance of taking a place that is painted mostly red, green or blue.
  Color terrainMapTolerances = Color::clear;
};

class MapBuildingVariations : public MapGenerator::Variations {
  REFLECTED(MapBuildingVariations, MapGenerator::Variations)

 public:
  /// None if there is no building of that size.
  Handle<SceneObject> GetRandomObject(int size) const;

  Map<int, List<Handle<SceneObject>>> sceneObjectsSizeDict;
};

/// The recipe of one furnished island.
class RandomMapSetting : public Asset {
  REFLECTED(RandomMapSetting, Asset)

 public:
  std::string id;
  Handle<IslandBase> islandBase;
  List<Ref<MapObjectVariations>> variationsPallete;
  Ref<MapBuildingVariations> buildingVariations;
  int buildingCount = 0;
  /// The lowest and the highest ground that is furnished.
  float minHeight = 1;
  float brushHeight = 5;
};

}  // namespace tide
