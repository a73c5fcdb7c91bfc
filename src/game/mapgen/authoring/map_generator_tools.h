#pragma once

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/mapgen/authoring/world_building.h"

namespace tide {

/// The boxes that new objects must keep clear of, and their objects; none for an empty space.
struct MapObstacles {
  void Add(const Bounds& box, Handle<SceneObject> object);

  List<Bounds> overlaps;
  List<Handle<SceneObject>> overlappedSceneObjects;
};

/// The geometry that the map tools share.
namespace MapGeneratorTools {

/// An upright capsule, and the box that stands for it.
struct Capsule {
  Bounds box() const { return {(top + bottom) / 2, {radius, Distance(top, bottom) + radius, radius}}; }

  Vec3 top, bottom;
  float radius = 0;
};

using BoundsOf = Bounds (*)(const SceneObject&);

/// Of the first renderer, of all mesh renderers, and of all renderers at or below the object. Zero without any.
Bounds GetRendererBounds(const SceneObject& object);
Bounds GetMeshRenderersBounds(const SceneObject& object);
Bounds GetRenderersBounds(const SceneObject& object);

/// Adds the children of `parent` that the capsule meets; all of them for `IgnoreCollision`.
void OverlapCapsule(MapObstacles& found, const SceneObject& parent, CollisionTest collisionTest, const Capsule& capsule,
                    BoundsOf boundsOf = GetRendererBounds);
/// Adds the colliders on those layers.
void OverlapCapsule(MapObstacles& found, LayerMask layers, const Capsule& capsule);
/// Adds the active ones among the objects.
void OverlapCapsule(MapObstacles& found, const List<Handle<SceneObject>>& objects, const Capsule& capsule,
                    BoundsOf boundsOf = GetRenderersBounds);

Bounds GetPathFindingBounds(const Bounds& floor, float height);
/// Moves `pos` down onto ground that is level enough, or else to zero.
bool CheckHightAndSlope(Vec3& pos, const Bounds& floor, float heightMin, float heightMax, float slopeTolerance,
                        LayerMask layers);
/// 0, 1 or 2 where red, green or blue prevails; -1 for a tie, or without paint there.
int GetFloorMapColorType(int x, int y, const Bitmap& paint);
bool CheckTerrainMapTolerance(int x, int y, Color tolerances, const Bitmap& paint);

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles);
/// Around the origin and the scaled, turned box.
Bounds RecalculateBounds(Bounds box, Vec3 eulerAngles, Vec3 scale, Vec3 pivot);
Bounds Intersection(const Bounds& a, const Bounds& b);
/// Whether more than that share of either box lies in the other.
bool OverlapsBeyond(const Bounds& a, const Bounds& b, float share);

}  // namespace MapGeneratorTools

}  // namespace tide
