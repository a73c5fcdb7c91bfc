#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How far a point lies outside a collider, worked out in the collider's own space. The scale is uniform.
float DistanceOutside(const Collider& collider, Vec3 point) {
  const Vec3 local = collider.object()->InverseTransformPoint(point) - collider.center();
  float distance = 0;
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    distance = local.magnitude() - sphere->radius();
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float reach = capsule->height() / 2 - capsule->radius();
    distance = Distance(local, Vec3::up * Clamp(local.y, -reach, reach)) - capsule->radius();
  } else {
    distance = Distance(local, Bounds{{}, dynamic_cast<const BoxCollider&>(collider).size()}.ClosestPoint(local));
  }
  return std::max(distance, 0.0f) * collider.object()->localScale().x;
}

/// The gap between two convex shapes, by going back and forth between their closest points.
float GapBetween(const Convex& a, const Convex& b) {
  Vec3 point = a.center;
  for (int i = 0; i < 600; ++i) point = a.ClosestPoint(b.ClosestPoint(point));
  return Distance(point, b.ClosestPoint(point));
}

class Queries : public RuntimeTest {
 protected:
  Vec3 AnyPoint() { return random.InsideUnitSphere() * 12; }
  Quat AnyRotation() { return Quat::Euler(random.InsideUnitSphere() * 360); }

  /// Colliders of every kind, some of which have moved or been switched off since they were first seen.
  void MakeRandomScene() {
    for (int i = 0; i < 60; ++i) {
      const Handle<Collider> kinds[] = {i % 3 == 0 ? Spawn<SphereCollider>() : nullptr,
                                        i % 3 == 1 ? Spawn<CapsuleCollider>() : nullptr,
                                        i % 3 == 2 ? Spawn<BoxCollider>() : nullptr};
      const Handle<Collider> collider = kinds[i % 3];
      if (auto box = collider.As<BoxCollider>()) box->SetSize({random.Range(0.2f, 3.0f), 1, 2});
      collider->SetCenter(random.InsideUnitSphere());
      collider->SetIsTrigger(i % 2);
      collider->object()->SetLayer(i % 7 == 0);
      collider->object()->SetPosition(AnyPoint());
      Physics::OverlapSphere({}, 1);
      if (i % 4) collider->object()->SetPosition(AnyPoint());
      collider->object()->SetRotation(AnyRotation());
      collider->object()->SetLocalScale(Vec3::one * random.Range(0.5f, 2.5f));
      collider->SetEnabled(i % 11 != 0);
      if (collider->enabled() && collider->layer() == 0) findable.Add(collider);
    }
  }

  RandomGenerator random{7};
  const LayerMask mask = LayerMask::OfLayer(0);
  List<Handle<Collider>> findable;
};

TEST_F(Queries, OverlapsAgreeWithBruteForce) {
  MakeRandomScene();
  for (int i = 0; i < 200; ++i) {
    const Vec3 center = AnyPoint();
    const float radius = i % 10 ? random.Range(0.0f, 6.0f) : 0;
    EXPECT_EQ(Physics::OverlapSphere(center, radius, mask),
              findable.Where([&](auto collider) { return DistanceOutside(*collider, center) <= radius; }));
  }
  for (int i = 0; i < 40; ++i) {
    const Convex shape =
        i % 2 ? Convex::Box(AnyPoint(), {4, 0.5f, 2}, AnyRotation()) : Convex::Capsule(AnyPoint(), AnyPoint(), 1);
    const List<Handle<Collider>> found = Physics::Overlap(shape, mask);
    for (const Handle<Collider>& collider : findable) {
      const float gap = GapBetween(shape, collider->WorldShape());
      EXPECT_TRUE(found.Contains(collider) ? gap < 0.02f : gap > 0) << "query " << i << ", gap " << gap;
    }
  }
}

TEST_F(Queries, RayAndSphereCastsAgreeWithBruteForce) {
  MakeRandomScene();
  for (int i = 0; i < 40; ++i) {
    const Vec3 origin = AnyPoint().normalized() * 20;
    const Ray ray{origin, (AnyPoint() / 2 - origin).normalized()};
    const float radius = i % 2 ? 1.5f : 0;
    const List<RaycastHit> hits =
        radius ? Physics::SphereCastAll(ray, radius, 25, mask) : Physics::RaycastAll(ray, 25, mask);
    EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &RaycastHit::distance));
    for (const Handle<Collider>& collider : findable) {
      const RaycastHit hit = hits.Find([&](const RaycastHit& found) { return found.collider == collider; });
      for (float along = 0; along < (hit.collider ? hit.distance - 0.01f : 25); along += 0.1f) {
        ASSERT_GT(DistanceOutside(*collider, ray.GetPoint(along)), radius) << "cast " << i << " passed through";
      }
      if (!hit.collider) continue;
      EXPECT_NEAR(DistanceOutside(*collider, ray.GetPoint(hit.distance)), radius, 0.002f);
      EXPECT_THAT(hit.point + hit.normal * radius, IsNear(ray.GetPoint(hit.distance), 0.002f));
    }
  }
}

TEST_F(Queries, BoxCastsStopWhereTheBoxFirstOverlaps) {
  MakeRandomScene();
  for (int i = 0; i < 15; ++i) {
    const Vec3 origin = AnyPoint().normalized() * 25;
    const Ray ray{origin, -origin.normalized()};
    const Quat rotation = AnyRotation();
    const List<RaycastHit> hits = Physics::BoxCastAll(ray, {2, 1, 0.5f}, rotation, 40, mask);
    for (const Handle<Collider>& collider : findable) {
      const RaycastHit hit = hits.Find([&](const RaycastHit& found) { return found.collider == collider; });
      const auto overlapsAt = [&](float along, float grown) {
        return Overlaps(Convex::Box(ray.GetPoint(along), Vec3(2, 1, 0.5f) + Vec3::one * grown, rotation),
                        collider->WorldShape());
      };
      for (float along = 0; along < (hit.collider ? hit.distance : 40); along += 0.2f)
        ASSERT_FALSE(overlapsAt(along, -0.01f));
      EXPECT_TRUE(!hit.collider || overlapsAt(hit.distance, 0.01f));
    }
  }
}

TEST_F(Queries, AFlatBoxFindsTheFloorAndSlidesPastItsNeighbour) {
  const Handle<BoxCollider> floor = Spawn<BoxCollider>(), neighbour = Spawn<BoxCollider>();
  floor->SetSize({400, 0, 400});
  neighbour->object()->SetPosition({101, 0.5f, 0});
  const List<RaycastHit> hits = Physics::BoxCastAll({{100, 10, 0}, Vec3::down}, {0.5f, 0, 0.5f}, {}, 20);
  ASSERT_EQ(hits.count(), 1);
  EXPECT_EQ(hits[0].collider, floor);
  EXPECT_THAT(hits[0].point, IsNear({100, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({{101, 0.5f, 0}, Vec3::up}));
}

TEST_F(Queries, ABufferTakesTheFirstCollidersAndABrokenPositionSpoilsNothing) {
  const Handle<Collider> first = Spawn<SphereCollider>(), lost = Spawn<SphereCollider>(), second = Spawn<BoxCollider>();
  Spawn<SphereCollider>();
  lost->object()->SetPosition({kNaN, 0, kInfinity});
  std::array<Handle<Collider>, 2> buffer;
  EXPECT_EQ(Physics::OverlapSphere({}, 1, buffer), 2);
  EXPECT_THAT(buffer, ElementsAre(first, second));
}

TEST_F(Queries, AMeshIsHitOnItsTriangles) {
  MeshData ramp;
  ramp.AddTriangle({0, 0, 0}, {0, 0, 4}, {4, 4, 0});
  const Handle<MeshCollider> collider = Spawn<MeshCollider>();
  collider->SetMesh(Mesh::Create(ramp));
  collider->object()->SetPosition({10, 0, 0});
  const std::optional<RaycastHit> hit = Physics::Raycast({{11, 100, 1}, Vec3::down});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear({11, 1, 1}));
  EXPECT_THAT(hit->normal, IsNear(Vec3(-1, 1, 0).normalized()));
  EXPECT_FALSE(Physics::Raycast({{13, 100, 3}, Vec3::down}));
  EXPECT_NEAR(Physics::BoxCastAll({{11, 10, 1}, Vec3::down}, {0.5f, 0, 0.5f}, {})[0].distance, 8.5f, 0.01f);
  EXPECT_THAT(Physics::OverlapSphere({11, 3, 1}, 1), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({11, 2, 1}, 1), ElementsAre(collider));
}

}  // namespace
}  // namespace tide
