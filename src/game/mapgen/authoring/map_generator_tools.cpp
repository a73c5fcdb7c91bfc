/*
 * Does the geometry behind the map tools: it measures objects, gathers obstacles and judges
 * ground, paint and overlaps. The functions keep no state; obstacles go into the `MapObstacles`
 * that the caller passes, on top of what it holds. Candidates pass the height test and then the
 * paint test, and their boxes are compared last. The paint test draws from the shared random
 * sequence, so the order of calls affects what a seed produces.
 */
#include "game/mapgen/authoring/map_generator_tools.h"

#include "engine/render/mesh_renderer.h"

namespace tide {

void MapObstacles::Add(const Bounds& box, Handle<SceneObject> object) {
  // Both lists grow together, so an index means the same obstacle in each; the object may be null.
  overlaps.Add(box);
  overlappedSceneObjects.Add(object);
}

namespace MapGeneratorTools {
namespace {

template <class Drawn>
Bounds UnionOf(const SceneObject& object) {
  const List<Handle<Drawn>> renderers = object.GetComponentsInChildren<Drawn>(true);
  // Starting from a real box keeps the origin out of the union. Without renderers the result is a
  // default box.
  Bounds all = renderers.empty() ? Bounds() : renderers.front()->bounds();
  for (const Handle<Drawn>& renderer : renderers) all.Encapsulate(renderer->bounds());
  return all;
}

float VolumeOf(const Bounds& box) { return box.size.x * box.size.y * box.size.z; }

}  // namespace

Bounds GetRendererBounds(const SceneObject& object) {
  const Handle<Renderer> renderer = object.GetComponentInChildren<Renderer>(true);
  return renderer ? renderer->bounds() : Bounds();
}

Bounds GetMeshRenderersBounds(const SceneObject& object) { return UnionOf<MeshRenderer>(object); }

Bounds GetRenderersBounds(const SceneObject& object) { return UnionOf<Renderer>(object); }

void OverlapCapsule(MapObstacles& found, const SceneObject& parent, CollisionTest collisionTest, const Capsule& capsule,
                    BoundsOf boundsOf) {
  switch (collisionTest) {
    case CollisionTest::RendererBounds: return OverlapCapsule(found, parent.children(), capsule, boundsOf);
    case CollisionTest::ColliderBounds:
      for (const Handle<Collider>& collider : Physics::OverlapCapsule(capsule.top, capsule.bottom, capsule.radius)) {
        // Just direct children count, so a collider deeper in an object's hierarchy is passed
        // over.
        if (collider->object()->parent().get() == &parent) found.Add(collider->bounds(), collider->object());
      }
      return;
    case CollisionTest::IgnoreCollision:
      // Takes all children, wherever the capsule is.
      for (const Handle<SceneObject>& child : parent.children()) found.Add(boundsOf(*child), child);
  }
}

void OverlapCapsule(MapObstacles& found, LayerMask layers, const Capsule& capsule) {
  for (const Handle<Collider>& collider :
       Physics::OverlapCapsule(capsule.top, capsule.bottom, capsule.radius, layers)) {
    found.Add(collider->bounds(), collider->object());
  }
}

void OverlapCapsule(MapObstacles& found, const List<Handle<SceneObject>>& objects, const Capsule& capsule,
                    BoundsOf boundsOf) {
  for (const Handle<SceneObject>& object : objects) {
    const Bounds box = boundsOf(*object);
    // Compares with the box around the capsule, so objects near its corners count although they
    // lie outside the round shape. Inactive objects do not block.
    if (object->activeSelf() && box.Intersects(capsule.box())) found.Add(box, object);
  }
}

Bounds GetPathFindingBounds(const Bounds& floor, float height) {
  // A floor of 40 by 60 with a height of 10 gives a box whose middle is 5 above the floor.
  return {floor.center + Vec3::up * (height / 2), floor.size.WithY(height)};
}

bool CheckHightAndSlope(Vec3& pos, const Bounds& floor, float heightMin, float heightMax, float slopeTolerance,
                        LayerMask layers) {
  // The ray starts above the floor but ends at the absolute height `heightMin`: a floor at 2 with
  // limits 1 and 10 gives a start at 12 and a length of 11.
  const float top = floor.center.y + heightMax;
  const auto hit = Physics::Raycast({pos.WithY(top), Vec3::down}, top - heightMin, layers);
  const bool isLevel = hit && Angle(hit->normal, Vec3::up) <= slopeTolerance;
  // A failure overwrites the point too, so callers must drop it.
  pos = isLevel ? hit->point : Vec3::zero;
  return isLevel;
}

int GetFloorMapColorType(int x, int y, const Bitmap& paint) {
  if (paint.pixels.empty()) return -1;
  const auto [r, g, b, a] = paint.At(Clamp(x, 0, paint.size.x - 1), Clamp(y, 0, paint.size.y - 1));
  // One channel must be strictly the strongest: (0.5, 0.5, 0) is a tie and gives -1.
  return r > g && r > b ? 0 : g > r && g > b ? 1 : b > r && b > g ? 2 : -1;
}

bool CheckTerrainMapTolerance(int x, int y, Color tolerances, const Bitmap& paint) {
  const int type = GetFloorMapColorType(x, y, paint);
  // The tolerance acts as a chance: 0.3 for green accepts about three in ten points on green. The
  // test for -1 guards the index.
  return type >= 0 && Vec3(tolerances.r, tolerances.g, tolerances.b)[type] >= Random::Value();
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 eulerAngles) {
  return pivot + Quat::Euler(eulerAngles) * (point - pivot);
}

Bounds RecalculateBounds(Bounds box, Vec3 eulerAngles, Vec3 scale, Vec3 pivot) {
  box.size = box.size * scale;
  Bounds turned;
  // Yields six of the eight corners, which is enough for a turn about the vertical axis: they
  // include all four corners seen from above, and both the lowest and the highest level. A tilt
  // would need the other two.
  for (Vec3 inwards : {Vec3::zero, Vec3::forward * box.size.z, Vec3::up * box.size.y}) {
    turned.Encapsulate(RotatePointAroundPivot(box.min() + inwards, pivot, eulerAngles));
    turned.Encapsulate(RotatePointAroundPivot(box.max() - inwards, pivot, eulerAngles));
  }
  return turned;
}

Bounds Intersection(const Bounds& a, const Bounds& b) {
  return Bounds::MinMax(Max(a.min(), b.min()), Min(a.max(), b.max()));
}

bool OverlapsBeyond(const Bounds& a, const Bounds& b, float share) {
  // Boxes that are apart would give negative sizes below, and two of those multiply to a positive
  // volume.
  if (!a.Intersects(b)) return false;
  const float common = VolumeOf(Intersection(a, b));
  // The larger share is the one of the smaller box: a box of volume 1 inside one of 100 has shares
  // of 1 and 0.01, and counts as fully covered. Boxes that merely touch share no volume and pass
  // even with a `share` of 0.
  return std::max(common / VolumeOf(a), common / VolumeOf(b)) > share;
}

}  // namespace MapGeneratorTools

}  // namespace tide
