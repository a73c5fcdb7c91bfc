#pragma once

#include "engine/render/mesh.h"
#include "game/mapgen/authoring/map_generator_tools.h"
#include "game/mapgen/authoring/random_map_setting.h"

namespace tide {

/// The island that a map tool works on: its floor's outline and paint, and what stands on it already.
class IslandSite {
 public:
  /// For a tool to call once it has set its heights: copies the template, and measures its floor.
  void Open(const RandomMapSetting& setting, const SceneObject& tool);
  Handle<IslandBase> islandBase() const { return islandBase_; }
  void SetIslandBase(Handle<IslandBase> island);
  Handle<SceneObject> objectParent() const { return islandBase_->objectParent; }
  /// The layer of the terrain's object.
  LayerMask GroundLayers() const { return LayerMask::OfLayer(islandBase_->terrainTrans->layer()); }

  Ref<Mesh> FloorMesh();
  const Bitmap& FloorMap();
  const List<Vec3>& MapOutline();
  const Bounds& MinBounds() const { return minBounds_; }
  void ReloadOutline(const SceneObject& tool);
  void RenewBlade(const SceneObject& tool);
  void RenewMapOutline();
  Bounds GetPathFindingBounds() const { return MapGeneratorTools::GetPathFindingBounds(minBounds_, heightLimitMax); }
  /// Through the middle of the floor.
  MapGeneratorTools::Capsule CapsuleOf(float radius) const;

  /// Moves the point onto the ground if that is within the heights and level enough.
  bool CheckHightAndSlope(Vec3& pos, float slopeTolerance) const;
  bool CheckTerrainMapTolerance(Vec3 pos, Color tolerances);
  /// Casts from that far above the point along the object's down, no lower than the floor.
  std::optional<RaycastHit> FindGround(Vec3 origin, const SceneObject& object) const;
  /// Logs an error, and leaves it, where there is no ground.
  void DropOntoGround(SceneObject& entity, Vec3 origin) const;
  /// A random point of the area, relative to the objects' parent.
  Vec3 RandomLocalPoint(Vec3 center, Vec3 size) const;

  // These do nothing unless the island is a `RandomIslandBase`.
  void RandomStartPoint() const;
  void AddBuilding(int count, const MapBuildingVariations& buildings) const;
  void AddEmptySpaces();

  /// The lowest ground that counts, and how far above it rays start.
  float heightLimitMin = 0;
  float heightLimitMax = 10;
  LayerMask layerMask;
  MapObstacles obstacles;

 private:
  Handle<IslandBase> islandBase_;
  Ref<Mesh> floorMesh_;
  std::optional<Bitmap> floorControlTexture_;
  /// Level with the floor, in the terrain's space.
  Plane blade_;
  float floorHeight_ = 0;
  List<Vec3> mapOutline_;
  Bounds minBounds_;
};

}  // namespace tide
