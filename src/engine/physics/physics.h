#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace tide {

/// The object of a collider that a query found, with its id, so that whoever looks it up by id need not read it.
struct FoundObject {
  SceneObject* object = nullptr;
  ObjectId id;
};

struct RaycastHit {
  Handle<SceneObject> object() const { return collider ? collider->object() : nullptr; }

  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Queries over the enabled colliders on the layers of a mask, triggers included. They see what was made or
/// moved a moment ago, at any time scale, and give one result for each collider.
namespace Physics {

// Overlaps come in the order in which the colliders were switched on.

List<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::all);
/// Fills `buffer` with as many as it holds, and answers how many that is.
int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> buffer, LayerMask mask = LayerMask::all);
/// The same with the colliders themselves, for a caller that looks at them before any collider is destroyed.
int OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask = LayerMask::all);
List<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask = LayerMask::all);
/// Between the centres of its caps.
List<Handle<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = LayerMask::all);
List<Handle<Collider>> Overlap(const Convex& shape, LayerMask mask = LayerMask::all);

// Casts come nearest first. A ray does not hit what it starts in; a sphere or box hits it at distance 0.

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::all);
List<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::all);
List<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                               LayerMask mask = LayerMask::all);
/// The box starts at the ray's origin. What it only brushes with a side is not hit.
List<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float maxDistance = kInfinity,
                            LayerMask mask = LayerMask::all);

/// Whether triggers report between the two layers; content/settings/collision.yaml lists those that do not.
bool LayersCollide(int a, int b);

}  // namespace Physics
}  // namespace tide
