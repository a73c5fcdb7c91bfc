#pragma once

#include "game/core/singleton.h"
#include "game/mapgen/authoring/island_site.h"

namespace tide {

class Terrain;

/// What the two brush tools share: square tiles over the floor, and stamping objects onto the ground.
class MapBrush {
 public:
  virtual ~MapBrush() = default;

  Ref<MapObjectVariations> SelectedVariations() const {
    return variationsPallete.ElementAtSafe(selectedVariationsIndex);
  }
  /// The middle of the floor.
  Vec3 DrawCursor() const { return site.MinBounds().center; }
  /// The tiles that have ground in them.
  List<Bounds> GetDrawBounds() const;
  bool CheckFloor(Vec3 center, Vec3 size) const;
  void ResetOverlaps() { site.obstacles = {}; }
  /// Sets the object on the ground. False, with the reason, if there is none or an obstacle is in the way.
  bool DrawStamp(SceneObject& object, bool alignToNormal, float intersection, std::string& error) const;

  IslandSite site;
  int randomSeed = 0;
  CollisionTest collisionTest = CollisionTest::RendererBounds;
  int buildingCount = 0;
  /// A tile's edge, and the radius within which obstacles are gathered.
  float brushSize = 5;
  float brushDensity = 0.25f;
  bool randomizeAfterStamp = true;
  int selectedVariationsIndex = 0;
  List<Ref<MapObjectVariations>> variationsPallete;
  Ref<MapBuildingVariations> buildingVariations;

 protected:
  virtual Bounds GetRendererBounds(const SceneObject& object) const = 0;
};

/// Furnishes an island tile by tile: it makes objects first, and then removes those that do not fit.
class MapCreateTools : public Singleton<MapCreateTools>, public MapBrush {
  REFLECTED(MapCreateTools, Singleton<MapCreateTools>)

 public:
  void StartGenerate(Ref<RandomMapSetting> setting);
  void MoveMainEntities(const List<Handle<Entity>>& entities) const;
  /// Tries random places in the area until each entity has one.
  void CreateMainEntities(const List<Handle<Entity>>& entities, const Bounds& area);
  void CreateAllObjects();
  /// Of the selected kind, on every tile or on one area. The reasons for rejections go to the log.
  void CreateNewObjects();
  void CreateNewObjects(Vec3 drawPos, Vec3 drawSize);
  /// None, with the reason, where the ground or its paint does not suit.
  Handle<SceneObject> CreateObject(Handle<SceneObject> original, Vec3 localPos, Color tolerances, std::string& error);
  void OverlapCapsule(const MapGeneratorTools::Capsule& capsule);

 protected:
  Bounds GetRendererBounds(const SceneObject& object) const override;

 private:
  /// Deactivates the objects that overlap another or cannot be stamped.
  void Settle(const List<Handle<SceneObject>>& placed, Map<std::string, int>& reasons) const;
};

/// The brush of an authoring screen. It leaves a full generation to `IslandObjectGenerator`.
class MapObjectGenerator : public Singleton<MapObjectGenerator>, public MapBrush {
  REFLECTED(MapObjectGenerator, Singleton<MapObjectGenerator>)

 public:
  /// Replaces the terrain's collider by a trigger box around it.
  static void AddOrSetupBoxCollider(Handle<Terrain> terrain);

  void StartGenerate(Ref<RandomMapSetting> setting) const;
  void SetIslandBase(Handle<IslandBase> island);
  void OverlapCapsule();

 protected:
  Bounds GetRendererBounds(const SceneObject& object) const override;
};

}  // namespace tide
