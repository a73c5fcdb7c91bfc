/*
 * The query functions that game code calls, each a thin layer over the run's `PhysicsWorld`. They
 * turn their arguments into a `Convex`, bring cast directions to unit length, so that distances
 * are in world units, and hand both on with the layer mask.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace tide::Physics {
namespace {

/// Taken off a cast box, so that it slides past what stands flush against its path.
constexpr float kBoxSkin = 0.001f;

PhysicsWorld& TheWorld() { return RunState<PhysicsWorld>(); }

}  // namespace

List<Handle<Collider>> Overlap(const Convex& shape, LayerMask mask) {
  const List<Collider*>& found = TheWorld().Overlap(shape, {mask});
  // The world's list is only borrowed by reference, so the caller gets a copy of handles.
  return List<Handle<Collider>>(found.begin(), found.end());
}

List<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  return Overlap(Convex::Sphere(center, radius), mask);
}

int OverlapSphere(Vec3 center, float radius, std::span<Handle<Collider>> buffer, LayerMask mask) {
  const List<Collider*>& found = TheWorld().Overlap(Convex::Sphere(center, radius), {mask});
  // What does not fit is dropped: 10 found with room for 8 gives 8. A full buffer therefore does
  // not tell whether there was more.
  const int count = std::min<int>(found.count(), buffer.size());
  std::copy_n(found.begin(), count, buffer.begin());
  return count;
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask) {
  const List<Collider*>& found = TheWorld().Overlap(Convex::Sphere(center, radius), {mask});
  const int count = std::min<int>(found.count(), buffer.size());
  std::copy_n(found.begin(), count, buffer.begin());
  return count;
}

List<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
  return Overlap(Convex::Box(center, halfExtents, rotation), mask);
}

List<Handle<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask) {
  return Overlap(Convex::Capsule(a, b, radius), mask);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  const List<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
  // The whole list is gathered first, and the order in which `Cast` returns it decides which hit
  // this is.
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

List<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  // A ray travels as a sphere of radius 0; the last argument sets it apart from a sphere cast of
  // that size.
  return TheWorld().Cast(Convex::Sphere(ray.origin, 0), ray.direction.normalized(), maxDistance, {mask}, true);
}

List<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
  return TheWorld().Cast(Convex::Sphere(ray.origin, radius), ray.direction.normalized(), maxDistance, {mask});
}

List<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float maxDistance, LayerMask mask) {
  // `Convex::Box` takes absolute values, so a half extent of 0.0002 less the skin would come back
  // as 0.0008 if it were not held at zero.
  const Convex box = Convex::Box(ray.origin, Max(halfExtents - Vec3::one * kBoxSkin, Vec3::zero), rotation);
  return TheWorld().Cast(box, ray.direction.normalized(), maxDistance, {mask});
}

bool LayersCollide(int a, int b) { return TheWorld().CollidingLayers(a).Contains(b); }

}  // namespace tide::Physics
