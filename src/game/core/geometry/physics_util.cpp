/*
 * Answers which layers collide, and turns sphere and box colliders into overlap queries by
 * applying their object's scale to their local sizes.
 */
#include "game/core/geometry/physics_util.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tide::PhysicsUtil {
namespace {

// One mask per layer, filled from all 32 by 32 pairs on construction. A later change to which
// layers collide does not reach masks already built.
struct CollisionMasks {
  CollisionMasks() : byLayer(32) {
    for (int layer = 0; layer < byLayer.count(); ++layer) {
      for (int other = 0; other < byLayer.count(); ++other) {
        if (Physics::LayersCollide(layer, other)) byLayer[layer] = byLayer[layer] | LayerMask::OfLayer(other);
      }
    }
  }

  List<LayerMask> byLayer;
};

}  // namespace

// The layer is used as an index unchecked, so it must lie between 0 and 31.
LayerMask GetCollisionMaskForLayer(int layer) { return RunState<CollisionMasks>().byLayer[layer]; }

List<Handle<Collider>> OverlapSphere(Handle<SphereCollider> sphere, LayerMask mask) {
  return Physics::OverlapSphere(sphere->position(), sphere->radius() * sphere->object()->lossyScale().x, mask);
}

List<Handle<Collider>> OverlapBox(Handle<BoxCollider> box, LayerMask mask) {
  // The query wants half sizes: a side of 4 at scale 2 gives 4.
  const Vec3 halfExtents = box->size() * 0.5f * box->object()->lossyScale();
  return Physics::OverlapBox(box->position() + box->center(), halfExtents, box->object()->rotation(), mask);
}

List<Vec3> GetBottomVertices(Handle<BoxCollider> box) {
  const Bounds bounds{box->position() + box->center(), box->size()};
  const Vec3 min = bounds.min(), max = bounds.max();
  // Goes around the rim, so neighbours in the list share an edge.
  return {min, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, min.y, min.z}};
}

}  // namespace tide::PhysicsUtil
