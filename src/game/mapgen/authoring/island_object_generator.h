#pragma once

#include "game/core/singleton.h"
#include "game/mapgen/authoring/island_site.h"

namespace tide {

/// A placement that has passed every test, before its object is made.
struct TempMapObjData {
  Handle<SceneObject> sceneObject;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale;
  Bounds bounds;
};

/// Furnishes an island in one go: it tests candidates by their boxes, and then makes those that fit.
class IslandObjectGenerator : public Singleton<IslandObjectGenerator> {
  REFLECTED(IslandObjectGenerator, Singleton<IslandObjectGenerator>)

 public:
  /// The setting's template must be a `RandomIslandBase`.
  void StartGenerate(Ref<RandomMapSetting> setting);
  void CreateMainEntities(const List<Handle<Entity>>& entities, const List<Handle<SceneObject>>& locations) const;
  void CreateAllObjects();
  void CreateNewObjects(const MapObjectVariations& kind, Vec3 drawPos, Vec3 drawSize);
  /// None if its box meets an obstacle or an earlier candidate.
  std::optional<TempMapObjData> CreateTempMapObjectData(const MapObjectVariations& kind, Vec3 worldPos);
  /// Shows the accepted boxes for one frame.
  void DrawOverlay() const;

  IslandSite site;
  int randomSeed = 0;
  CollisionTest collisionTest = CollisionTest::RendererBounds;
  int buildingCount = 0;
  List<TempMapObjData> tampMapObjDataList;
  List<Bounds> objBoundsList;
  Ref<RandomMapSetting> mapConfig;
};

/// The seed of one furnishing.
inline int DrawFurnishingSeed() { return FloorToInt(Random::Value() * 10000); }

}  // namespace tide
