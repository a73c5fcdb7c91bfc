/*
 * Checks overlap, ray, sphere and box queries against slow reference answers worked out from each
 * collider's own shape. A fixture spawns a random scene and lists, in spawn order, the colliders
 * that a masked query may return; the comparisons are made against that list. Later tests place
 * colliders by hand, change them between queries, and check that bounds, buffers and results
 * follow. The generators have fixed seeds, so a failing query number means the same query on the
 * next run.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How far a point lies outside a collider, worked out in the collider's own space. The scale is uniform.
float DistanceOutside(const Collider& collider, Vec3 point) {
  // Going to local space takes away position, rotation and scale, so the point compares with the
  // unscaled radius, height and size. A sphere of radius 0.5 at scale 2 with a point 3 away gives
  // 1.5 - 0.5 = 1 here, and 2 once scaled back, which is 3 - 1.
  const Vec3 local = collider.object()->InverseTransformPoint(point) - collider.center();
  float distance = 0;
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    distance = local.magnitude() - sphere->radius();
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // Half the axis between the centres of the caps: height 2 and radius 0.5 give 0.5, so a point
    // at local y 3 is measured from y 0.5. The height must be at least twice the radius, or this
    // turns negative.
    const float reach = capsule->height() / 2 - capsule->radius();
    distance = Distance(local, Vec3::up * Clamp(local.y, -reach, reach)) - capsule->radius();
  } else {
    // The cast to a reference throws std::bad_cast for another kind, such as a mesh, so only
    // spheres, capsules and boxes may be passed in.
    distance = Distance(local, Bounds{{}, dynamic_cast<const BoxCollider&>(collider).size()}.ClosestPoint(local));
  }
  // A point inside a sphere or capsule gives a negative distance, which becomes 0 and so passes a
  // test against a radius of 0 too. Only the object's own scale is applied, so its parents must be
  // unscaled.
  return std::max(distance, 0.0f) * collider.object()->localScale().x;
}

/// The gap between two convex shapes, by going back and forth between their closest points.
float GapBetween(const Convex& a, const Convex& b) {
  // The point moves to the other shape and back, which never lengthens the distance between the
  // two. As both ends lie on their shapes, the result is never below the true gap, but for shapes
  // that overlap it may only come near 0.
  Vec3 point = a.center;
  for (int i = 0; i < 600; ++i) point = a.ClosestPoint(b.ClosestPoint(point));
  return Distance(point, b.ClosestPoint(point));
}

// GoogleTest builds a new fixture for each test, so each one starts from the same seed and an
// empty list. Tests that spawn more colliders on layer 0 must add them to the list themselves.
class Queries : public RuntimeTest {
 protected:
  Vec3 AnyPoint() { return random.InsideUnitSphere() * 12; }
  Quat AnyRotation() { return Quat::Euler(random.InsideUnitSphere() * 360); }

  /// Colliders of every kind, some of which have moved or been switched off since they were first seen.
  void MakeRandomScene() {
    for (int i = 0; i < 60; ++i) {
      // Each slot has its own condition, so one collider is spawned per turn and the other two
      // handles stay null. For i = 4 the remainder is 1, which gives a capsule.
      const Handle<Collider> kinds[] = {i % 3 == 0 ? Spawn<SphereCollider>() : nullptr,
                                        i % 3 == 1 ? Spawn<CapsuleCollider>() : nullptr,
                                        i % 3 == 2 ? Spawn<BoxCollider>() : nullptr};
      const Handle<Collider> collider = kinds[i % 3];
      if (auto box = collider.As<BoxCollider>()) box->SetSize({random.Range(0.2f, 3.0f), 1, 2});
      collider->SetCenter(random.InsideUnitSphere());
      // Half of them are triggers, yet the list of findable colliders takes no account of that, so
      // the queries have to return triggers as well.
      collider->SetIsTrigger(i % 2);
      // The comparison turns into layer 1 or 0, so each seventh collider falls outside the mask.
      collider->object()->SetLayer(i % 7 == 0);
      collider->object()->SetPosition(AnyPoint());
      // This query lets the world take in the collider where it first stands. The moves, turns,
      // scales and switches below are then changes that it has to notice, not a first sight.
      Physics::OverlapSphere({}, 1);
      if (i % 4) collider->object()->SetPosition(AnyPoint());
      collider->object()->SetRotation(AnyRotation());
      collider->object()->SetLocalScale(Vec3::one * random.Range(0.5f, 2.5f));
      collider->SetEnabled(i % 11 != 0);
      // Of 60 colliders, 9 are on layer 1 and 6 are switched off, with number 0 counted in both,
      // so 60 - 9 - 6 + 1 = 46 are listed.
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
    // Each tenth query has radius 0 and finds only the colliders that contain the point or have it
    // on their surface.
    const float radius = i % 10 ? random.Range(0.0f, 6.0f) : 0;
    // The lists are compared element by element, so the results must also come in spawn order,
    // whatever order a tree would visit them in.
    EXPECT_EQ(Physics::OverlapSphere(center, radius, mask),
              findable.Where([&](auto collider) { return DistanceOutside(*collider, center) <= radius; }));
  }
  for (int i = 0; i < 40; ++i) {
    const Convex shape =
        i % 2 ? Convex::Box(AnyPoint(), {4, 0.5f, 2}, AnyRotation()) : Convex::Capsule(AnyPoint(), AnyPoint(), 1);
    const List<Handle<Collider>> found = Physics::Overlap(shape, mask);
    for (const Handle<Collider>& collider : findable) {
      // The measured gap only closes in on its limit, so a collider that was found may show up to
      // 0.02, while one that was left out must show a real gap. Only membership is checked here,
      // not order.
      const float gap = GapBetween(shape, collider->WorldShape());
      EXPECT_TRUE(found.Contains(collider) ? gap < 0.02f : gap > 0) << "query " << i << ", gap " << gap;
    }
  }
}

// Touching counts as overlapping: a sphere of radius 1 at x 2 meets the upright capsule of radius
// 1 because 2 is not more than 1 + 1. Fixed cases come first, then random pairs right at the
// limit.
TEST(SphereOverlap, TheShortcutForCapsulesAnswersAsTheGeneralTest) {
  const Convex upright = Convex::Capsule({0, -1, 0}, {0, 1, 0}, 1);
  // The point {1, -1, 0} is at right angles to this axis, so it lies about 1.414 from it, more
  // than 0.6 + 0.5, and that case must miss.
  const Convex slanted = Convex::Capsule({-1, -1, -1}, {1, 1, 1}, 0.5f);
  // Both ends are equal, so the axis has no direction and the shape is a sphere at x 3. A sphere
  // of radius 1 at x 1 just touches it, and one at x 0.99 is 0.01 short.
  const Convex point = Convex::Capsule({3, 0, 0}, {3, 0, 0}, 1);
  const struct {
    const char* name;
    Convex sphere;
    Convex capsule;
    bool overlaps;
  } cases[] = {
      {"touching the side", Convex::Sphere({2, 0, 0}, 1), upright, true},
      {"touching a cap", Convex::Sphere({0, 3, 0}, 1), upright, true},
      {"just off a cap", Convex::Sphere({0, 3.001f, 0}, 1), upright, false},
      {"inside the capsule", Convex::Sphere({0, 0.5f, 0.2f}, 0.1f), upright, true},
      {"the capsule inside", Convex::Sphere({0, 0, 0}, 10), upright, true},
      {"a point on the surface", Convex::Sphere({1, 0, 0}, 0), upright, true},
      {"a point just outside", Convex::Sphere({1.0001f, 0, 0}, 0), upright, false},
      {"a point on a bare axis", Convex::Sphere({0, 0.5f, 0}, 0), Convex::Capsule({0, -1, 0}, {0, 1, 0}, 0), true},
      {"a point beside a bare axis", Convex::Sphere({0.001f, 0.5f, 0}, 0), Convex::Capsule({0, -1, 0}, {0, 1, 0}, 0),
       false},
      {"a slanted capsule's end", Convex::Sphere({2, 1, 1}, 0.5f), slanted, true},
      {"beside a slanted capsule", Convex::Sphere({1, -1, 0}, 0.6f), slanted, false},
      {"a capsule of no length, touching", Convex::Sphere({1, 0, 0}, 1), point, true},
      {"a capsule of no length, apart", Convex::Sphere({0.99f, 0, 0}, 1), point, false},
      {"the same sphere", point, point, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(SphereOverlapsCapsule(each.sphere, each.capsule), each.overlaps);
    // The general test has to give the same answer with the arguments either way round.
    EXPECT_EQ(Overlaps(each.sphere, each.capsule), each.overlaps);
    EXPECT_EQ(Overlaps(each.capsule, each.sphere), each.overlaps);
  }

  // Spheres grazing random capsules, where a difference of rounding would show. With the capsule first,
  // the general test walks the capsule's axis instead.
  RandomGenerator random{3};
  int overlapping = 0;
  for (int i = 0; i < 4000; ++i) {
    // Some pairs are degenerate: each tenth capsule has no length, each seventh no radius, and
    // each fifth sphere is a point.
    const Vec3 a = random.InsideUnitSphere() * 5, b = i % 10 ? random.InsideUnitSphere() * 5 : a;
    const Convex capsule = Convex::Capsule(a, b, i % 7 ? random.Range(0.0f, 2.0f) : 0);
    const float radius = i % 5 ? random.Range(0.0f, 3.0f) : 0;
    // The axis ends lie within 5 of the origin and the radius is at most 2, so a point 20 away is
    // outside every capsule, and the direction from the surface to it has a length to normalize.
    const Vec3 far = random.InsideUnitSphere().normalized() * 20;
    const Vec3 surface = capsule.ClosestPoint(far);
    const Vec3 out = (far - surface).normalized();
    // The centre goes outwards by the radius, give or take 0.001, so the two surfaces lie within a
    // thousandth of each other and either answer can come out.
    const Convex sphere = Convex::Sphere(surface + out * (radius + random.Range(-0.001f, 0.001f)), radius);
    const bool shortcut = SphereOverlapsCapsule(sphere, capsule);
    // Capsules that are spheres themselves are left out of this comparison but still count towards
    // the total.
    if (!capsule.isSphere()) EXPECT_EQ(shortcut, Overlaps(capsule, sphere)) << "pair " << i;
    overlapping += shortcut;
  }
  // The offsets are spread evenly about 0, so roughly half of the 4000 pairs should overlap. The
  // two limits catch a test that always gives one answer, which the comparison alone could let
  // through.
  EXPECT_GT(overlapping, 1000);
  EXPECT_LT(overlapping, 3000);
}

/// A sphere query takes a shortcut for capsules and spheres, and the general test for the rest.
TEST_F(Queries, SphereOverlapsFindWhatTheGeneralTestFinds) {
  MakeRandomScene();
  for (int i = 0; i < 30; ++i) {
    const Handle<CapsuleCollider> capsule = Spawn<CapsuleCollider>();
    capsule->SetRadius(random.Range(0.1f, 1.0f));
    // Some shorter than their caps, which leaves a sphere.
    capsule->SetHeight(i % 3 ? random.Range(2.0f, 6.0f) : 0.5f);
    capsule->SetIsTrigger(i % 4 == 0);
    capsule->object()->SetPosition(AnyPoint());
    capsule->object()->SetRotation(AnyRotation());
    // The three scales differ, which DistanceOutside cannot deal with, so this test takes its
    // reference from WorldShape instead.
    capsule->object()->SetLocalScale({random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f)});
    if (i % 5 == 0) capsule->object()->SetLayer(1);
    // These are switched off through a parent while the collider itself stays enabled, so the list
    // has to ask for isActiveAndEnabled and not just enabled.
    if (i % 6 == 0) {
      const Handle<SceneObject> off = SceneObject::Create("Off");
      capsule->object()->SetParent(off);
      off->SetActive(false);
    }
    if (capsule->layer() == 0 && capsule->isActiveAndEnabled()) findable.Add(capsule);
  }
  MeshData ramp;
  ramp.AddTriangle({0, 0, 0}, {0, 0, 4}, {4, 4, 0});
  const Handle<MeshCollider> mesh = Spawn<MeshCollider>();
  mesh->SetMesh(Mesh::Create(ramp));
  // Spawned last, so it must also stand last in the list for the order to match.
  findable.Add(mesh);
  const auto touches = [](const Collider& collider, const Convex& sphere) {
    // The capsule first, so that the general test answers.
    return collider.hasTriangles() ? PhysicsWorld::Touches(sphere, collider) : Overlaps(collider.WorldShape(), sphere);
  };

  int found = 0;
  for (int i = 0; i < 600; ++i) {
    // Every third query grazes a collider, so that touching and just missing are both tried.
    Convex sphere = Convex::Sphere(AnyPoint(), i % 10 ? random.Range(0.0f, 4.0f) : 0);
    if (i % 3 == 0) {
      // The quotient i / 3 counts up by one per grazing query, from 0 to 199, so the targets go
      // round the list from its first collider to the mesh at its end.
      const Convex target = findable[i / 3 % findable.count()]->WorldShape();
      const Vec3 surface = target.ClosestPoint(sphere.center);
      sphere.center =
          surface + (sphere.center - surface).normalized() * (sphere.radius + random.Range(-0.001f, 0.001f));
    }
    const List<Handle<Collider>> overlapping = Physics::OverlapSphere(sphere.center, sphere.radius, mask);
    EXPECT_EQ(overlapping, findable.Where([&](auto collider) { return touches(*collider, sphere); })) << "query " << i;
    found += overlapping.count();
  }
  // Two empty lists are equal too, so this makes sure that the queries really found something.
  EXPECT_GT(found, 300);
}

TEST_F(Queries, RayAndSphereCastsAgreeWithBruteForce) {
  MakeRandomScene();
  for (int i = 0; i < 40; ++i) {
    // Each cast starts 20 from the origin and aims at a point within 6 of it, so it crosses the
    // middle of the scene.
    const Vec3 origin = AnyPoint().normalized() * 20;
    const Ray ray{origin, (AnyPoint() / 2 - origin).normalized()};
    // Even turns cast a plain ray. The checks below serve both kinds, as a ray acts as a sphere of
    // radius 0.
    const float radius = i % 2 ? 1.5f : 0;
    const List<RaycastHit> hits =
        radius ? Physics::SphereCastAll(ray, radius, 25, mask) : Physics::RaycastAll(ray, 25, mask);
    EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &RaycastHit::distance));
    for (const Handle<Collider>& collider : findable) {
      // Without a match the hit has no collider, and then the whole length of 25 must be free of
      // this one.
      const RaycastHit hit = hits.Find([&](const RaycastHit& found) { return found.collider == collider; });
      // Walking up in steps of 0.1 shows that the hit is the first contact and not a later one. It
      // stops 0.01 short, where the distance may already equal the radius by rounding.
      for (float along = 0; along < (hit.collider ? hit.distance - 0.01f : 25); along += 0.1f) {
        ASSERT_GT(DistanceOutside(*collider, ray.GetPoint(along)), radius) << "cast " << i << " passed through";
      }
      if (!hit.collider) continue;
      EXPECT_NEAR(DistanceOutside(*collider, ray.GetPoint(hit.distance)), radius, 0.002f);
      // The hit point lies on the collider's surface, so one radius along the normal leads back to
      // the centre of the cast sphere.
      EXPECT_THAT(hit.point + hit.normal * radius, IsNear(ray.GetPoint(hit.distance), 0.002f));
    }
  }
}

TEST_F(Queries, BoxCastsStopWhereTheBoxFirstOverlaps) {
  MakeRandomScene();
  for (int i = 0; i < 15; ++i) {
    const Vec3 origin = AnyPoint().normalized() * 25;
    // The cast goes through the origin from 25 away, and its length of 40 takes it 15 beyond.
    const Ray ray{origin, -origin.normalized()};
    const Quat rotation = AnyRotation();
    const List<RaycastHit> hits = Physics::BoxCastAll(ray, {2, 1, 0.5f}, rotation, 40, mask);
    for (const Handle<Collider>& collider : findable) {
      const RaycastHit hit = hits.Find([&](const RaycastHit& found) { return found.collider == collider; });
      // Tests the box at a place along the cast, a little smaller or larger than it was cast.
      // Shrunk by 0.01 it must be free before the hit, and grown by 0.01 it must overlap at the
      // hit, which leaves room for rounding on both sides.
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

// Both the floor and the falling box have no height, so they meet as two flat faces. The box
// reaches 0.5 each way from x 100, up to the neighbour's side at x 100.5, and touching while it
// slides along must not count as a hit.
TEST_F(Queries, AFlatBoxFindsTheFloorAndSlidesPastItsNeighbour) {
  const Handle<BoxCollider> floor = Spawn<BoxCollider>(), neighbour = Spawn<BoxCollider>();
  floor->SetSize({400, 0, 400});
  neighbour->object()->SetPosition({101, 0.5f, 0});
  const List<RaycastHit> hits = Physics::BoxCastAll({{100, 10, 0}, Vec3::down}, {0.5f, 0, 0.5f}, {}, 20);
  ASSERT_EQ(hits.count(), 1);
  EXPECT_EQ(hits[0].collider, floor);
  EXPECT_THAT(hits[0].point, IsNear({100, 0, 0}));
  // The ray starts inside the neighbour and above the floor, so a collider that contains the start
  // is not reported.
  EXPECT_FALSE(Physics::Raycast({{101, 0.5f, 0}, Vec3::up}));
}

TEST_F(Queries, ABufferTakesTheFirstCollidersAndABrokenPositionSpoilsNothing) {
  const Handle<Collider> first = Spawn<SphereCollider>(), lost = Spawn<SphereCollider>(), second = Spawn<BoxCollider>();
  Spawn<SphereCollider>();
  // With such a position the collider can be nowhere, so it must neither be found nor keep the
  // others from being found.
  lost->object()->SetPosition({kNaN, 0, kInfinity});
  std::array<Handle<Collider>, 2> buffer;
  // Three colliders are in reach and the buffer holds two, so the result is the number stored. The
  // last sphere is the one left out, as it was spawned last.
  EXPECT_EQ(Physics::OverlapSphere({}, 1, buffer), 2);
  EXPECT_THAT(buffer, ElementsAre(first, second));
}

TEST_F(Queries, AColliderTellsItsBoundsWhereItIsNowAfterEveryKindOfChange) {
  const Handle<SceneObject> body = SceneObject::Create("body"), cart = SceneObject::Create("cart");
  const Handle<CapsuleCollider> capsule = Spawn<CapsuleCollider>();
  capsule->object()->SetParent(body);
  cart->SetPosition({-2, 0, 5});
  cart->SetLocalScale(Vec3::one * 3);
  // The changes build on one another on the same capsule, so their order matters: switching on,
  // for one, needs the switching off before it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"its object moved", [&] { capsule->object()->SetPosition({3, 0, 1}); }},
      {"its parent moved", [&] { body->SetPosition({-4, 2, 0}); }},
      {"its parent turned", [&] { body->SetRotation(Quat::Euler({0, 0, 90})); }},
      {"its parent scaled", [&] { body->SetLocalScale(Vec3::one * 2); }},
      {"its parent moved twice, read between",
       [&] {
         // Reading the position in between makes it be worked out once, and the second move has to
         // show in spite of that.
         body->SetPosition({1, 1, 1});
         (void)body->position();
         body->SetPosition({6, 0, 2});
       }},
      {"its radius", [&] { capsule->SetRadius(1.5f); }},
      {"its height", [&] { capsule->SetHeight(5); }},
      {"its centre", [&] { capsule->SetCenter({0, 1, 0}); }},
      {"switched off and moved",
       [&] {
         capsule->SetEnabled(false);
         body->SetPosition({0, 0, 9});
       }},
      {"switched on", [&] { capsule->SetEnabled(true); }},
      {"put under another parent as it stands", [&] { capsule->object()->SetParent(cart, false); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    // The world takes in the state before the change, so bounds kept from this query would be out
    // of date after it.
    Physics::OverlapSphere({}, 1);
    make();
    // The reference is worked out afresh from the shape, and the bounds must equal it exactly,
    // both before and after the next query.
    const Bounds now = capsule->WorldShape().bounds();
    EXPECT_EQ(capsule->bounds().center, now.center);
    EXPECT_EQ(capsule->bounds().size, now.size);
    Physics::OverlapSphere({}, 1);
    EXPECT_EQ(capsule->bounds().center, now.center) << "after the world has seen it";
  }
}

TEST_F(Queries, AColliderIsFoundWhereItsParentMovedItWhateverItsObjectGainedOrLostBefore) {
  const Handle<SceneObject> body = SceneObject::Create("body");
  const auto part = [&](const char* name) {
    const Handle<SceneObject> part = SceneObject::Create(name);
    part->SetParent(body);
    return part;
  };
  // One of two colliders taken away; the only one taken away and another added; and the same in a copy.
  const Handle<SceneObject> pair = part("pair"), swapped = part("swapped");
  const Handle<SphereCollider> kept = pair->AddComponent<SphereCollider>();
  DestroyNow(pair->AddComponent<SphereCollider>());
  DestroyNow(swapped->AddComponent<SphereCollider>());
  const Handle<CapsuleCollider> added = swapped->AddComponent<CapsuleCollider>();
  // Copied after the components were taken away and added, so the copy starts from objects already
  // changed in that way.
  const Handle<SceneObject> copy = Instantiate(body);
  const List<Handle<Collider>> colliders{kept, added, copy->Find("pair")->GetComponent<Collider>(),
                                         copy->Find("swapped")->GetComponent<Collider>()};
  ASSERT_TRUE(colliders.All([](const Handle<Collider>& collider) { return bool(collider); }));
  // Lets the world see all four at the origin. After this only the two parents move, so each
  // collider has to follow through its parent.
  EXPECT_EQ(Physics::OverlapSphere({}, 1).count(), 4);
  body->SetPosition({20, 0, 0});
  copy->SetPosition({0, 0, 20});
  EXPECT_TRUE(Physics::OverlapSphere({}, 1).empty());
  // The parentheses are needed because the preprocessor would split the macro's arguments at the
  // comma inside the braces.
  EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1), (List<Handle<Collider>>{colliders[0], colliders[1]}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 20}, 1), (List<Handle<Collider>>{colliders[2], colliders[3]}));
}

TEST_F(Queries, WhatIsFoundFollowsCollidersSwitchedOffDestroyedAndMadeAfterThem) {
  // In the order of switching on: a collider switched on again goes last; one put into another group keeps its place.
  List<Handle<Collider>> on;
  const auto spawn = [&] {
    const Handle<Collider> collider =
        random.Range(0, 2) ? Handle<Collider>(Spawn<SphereCollider>()) : Handle<Collider>(Spawn<CapsuleCollider>());
    collider->object()->SetPosition(AnyPoint());
    on.Add(collider);
  };
  for (int i = 0; i < 40; ++i) spawn();
  List<Handle<Collider>> off;
  PhysicsWorld& world = RunState<PhysicsWorld>();
  // A round destroys one collider, switches one off and spawns two, and each odd round switches
  // one back on. The list therefore grows from 40 to 55 over the 30 rounds and is never empty when
  // one is picked.
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 7; ++i) {
      const Handle<Collider> collider = on[random.Range(0, on.count())];
      switch (i) {
        case 0:
          on.Remove(collider);
          DestroyNow(collider->object());
          break;
        case 1:
          collider->SetEnabled(false);
          on.Remove(collider);
          off.Add(collider);
          break;
        case 2: collider->object()->SetPosition(AnyPoint()); break;
        case 3:
          // Put on another layer once the world has it in its tree, and back.
          collider->object()->SetLayer(collider->layer() == 0 ? 1 : 0);
          break;
        case 4:
          // Into another group, or none, whether the world has it in its trees yet or not; also past the groups whose
          // trees are found by their number, as far as the ends of the range.
          if (random.Range(0, 2)) collider->object()->SetPosition(AnyPoint());
          collider->SetGroup(std::array{Collider::kNoGroup, 0, 1, 9, kMaxInt, kMinInt}[random.Range(0, 6)]);
          break;
        default: spawn();
      }
    }
    if (!off.empty() && round % 2) {
      // The handle is copied out, as RemoveAt takes away the element it came from.
      const Handle<Collider> back = off.front();
      off.RemoveAt(0);
      back->SetEnabled(true);
      on.Add(back);
    }
    for (int i = 0; i < 10; ++i) {
      const Vec3 center = AnyPoint();
      const float radius = random.Range(0.0f, 8.0f);
      const List<Collider*>& found = world.Overlap(Convex::Sphere(center, radius), {mask});
      EXPECT_EQ(List<Handle<Collider>>(found.begin(), found.end()), on.Where([&](auto collider) {
        return collider->layer() == 0 && DistanceOutside(*collider, center) <= radius;
      }));
      const List<SceneObject*> objects = found.Select([](Collider* collider) { return collider->object().get(); });
      // No more than 55 colliders are ever on at this point, so 100 places hold every result and
      // the count is not cut short.
      std::array<FoundObject, 100> buffer{};
      ASSERT_EQ(world.OverlapObjects(Convex::Sphere(center, radius), {mask}, buffer), objects.count());
      for (int j = 0; j < objects.count(); ++j) {
        EXPECT_EQ(buffer[j].object, objects[j]);
        EXPECT_EQ(buffer[j].id, objects[j]->objectId());
      }
      // Passing over a group leaves out its colliders and nothing else.
      for (const int group : {0, 1, 9}) {
        const List<Collider*>& rest = world.Overlap(Convex::Sphere(center, radius), {mask, false, group});
        EXPECT_EQ(List<Handle<Collider>>(rest.begin(), rest.end()), on.Where([&](auto collider) {
          return collider->layer() == 0 && collider->group() != group && DistanceOutside(*collider, center) <= radius;
        })) << "passing over group "
            << group;
      }
    }
  }
}

TEST_F(Queries, AMeshIsHitOnItsTriangles) {
  MeshData ramp;
  // The triangle lies in the plane y = x and covers the ground where x + z is at most 4. Moved by
  // 10 along x, its height at x 11 is 1.
  ramp.AddTriangle({0, 0, 0}, {0, 0, 4}, {4, 4, 0});
  const Handle<MeshCollider> collider = Spawn<MeshCollider>();
  collider->SetMesh(Mesh::Create(ramp));
  collider->object()->SetPosition({10, 0, 0});
  const std::optional<RaycastHit> hit = Physics::Raycast({{11, 100, 1}, Vec3::down});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear({11, 1, 1}));
  EXPECT_THAT(hit->normal, IsNear(Vec3(-1, 1, 0).normalized()));
  // Here x is 3 and z is 3 from the mesh's corner, which is inside its bounds but beyond the
  // slanted edge, as 3 + 3 is more than 4.
  EXPECT_FALSE(Physics::Raycast({{13, 100, 3}, Vec3::down}));
  // The box reaches 0.5 to each side, so its edge at x 11.5 lands first, where the ramp is 1.5
  // high: 10 - 1.5 = 8.5.
  EXPECT_NEAR(Physics::BoxCastAll({{11, 10, 1}, Vec3::down}, {0.5f, 0, 0.5f}, {})[0].distance, 8.5f, 0.01f);
  // The centre is 2 above the ramp, which is 2 / 1.414 or about 1.41 from its plane and out of
  // reach; 1 above it is about 0.71 and within reach.
  EXPECT_THAT(Physics::OverlapSphere({11, 3, 1}, 1), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({11, 2, 1}, 1), ElementsAre(collider));
}

}  // namespace
}  // namespace tide
