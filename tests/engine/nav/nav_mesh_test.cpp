/*
 * Scans simple floors into a navigation mesh and checks the points, paths and tags that it answers
 * with. The mesh is a snapshot: colliders count when a scan runs, while cuts are worked in later,
 * at an interval or on a flush. Its stored form is tested too, by loading it in place of or beside
 * the present mesh, and by feeding it damaged or senseless data.
 */
#include "engine/nav/nav_ground.h"
#include "engine/nav/nav_tag_shape.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/physics.h"
#include "support/nav_scene.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class NavigationMesh : public RuntimeTest {
 protected:
  // A point is on the mesh if the nearest point found has exactly its x and z, so height plays no
  // part. With no mesh there is no nearest point, and the answer is false.
  static bool OnMesh(Vec3 point) {
    const std::optional<NavPoint> nearest = Navigation::FindNearest(point);
    return nearest && nearest->position.xz() == point.xz();
  }

  Handle<BoxCollider> floor = PlaceFloor(40);
  Handle<Pathfinder> finder = Spawn<Pathfinder>();
};

TEST_F(NavigationMesh, AScanKeepsTheGroundWithinItsBoundsThatNothingStandsOn) {
  EXPECT_FALSE(Navigation::FindNearest({}));
  EXPECT_TRUE(Navigation::FindPath({}, {1, 0, 0}).error);
  const Handle<BoxCollider> blocker = PlaceBox("Obstacle", {5, 5, 5}, {6, 10, 6});
  PlaceBox("Obstacle", {-5, 0.5f, 5.06f}, {4, 1, 0.05f});
  // Its underside is at 8.5, high enough to leave the floor below walkable.
  PlaceBox("Obstacle", {-5, 9, -5}, {4, 1, 4});
  // The floor reaches x = 20 but the bounds end at 15, so the nearest ground to x = 900 is near
  // 14.75.
  finder->forcedBounds = {{}, {30, 1, 100}};
  finder->Scan();
  // Destroyed after the scan, and the hole must remain: the mesh does not look at colliders again.
  DestroyNow(blocker->object());
  EXPECT_THAT(Navigation::FindNearest({-5.123f, 7, -5.456f})->position, IsNear({-5.123f, 0, -5.456f}, 0));
  EXPECT_THAT(Navigation::FindNearest({3, 0, 5})->position, IsNear({1.75f, 0, 5}, 0.05f));
  EXPECT_THAT(Navigation::FindNearest({900, 0, 3})->position, IsNear({14.75f, 0, 3}, 0.05f));
  EXPECT_FALSE(OnMesh({-5, 0, 5}));
  EXPECT_FALSE(Navigation::FindNearest(Vec3::infinity));
}

TEST_F(NavigationMesh, CutsWaitForTheIntervalUnlessFlushedAndFollowTheirObject) {
  finder->Scan();
  int rebuilds = 0;
  Navigation::TilesRebuilt().Add(this, [&] { ++rebuilds; });
  const Handle<NavMeshCut> cut = PlaceCut({}, {2, 2});
  // This cut hangs 5 above the floor and must leave it whole.
  PlaceCut({10, 5, 10}, {2, 2});
  RunFrames(2);
  EXPECT_TRUE(OnMesh({0.9f, 0, 0.9f}));
  Advance(1);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_FALSE(OnMesh({0.9f, 0, 0.9f}));
  EXPECT_TRUE(OnMesh({1.01f, 0, 0.9f}));
  EXPECT_TRUE(OnMesh({10, 0, 10}));
  cut->object()->SetPosition({-9, 0, 0});
  Navigation::FlushCuts();
  EXPECT_TRUE(OnMesh({}));
  EXPECT_FALSE(OnMesh({-9, 0, 0}));
  cut->SetEnabled(false);
  Navigation::FlushCuts();
  EXPECT_TRUE(OnMesh({-9, 0, 0}));
}

TEST_F(NavigationMesh, PathsAmongManyCutsStayOnTheMeshAndOpenGroundIsNeverLost) {
  RandomGenerator random(3);
  const auto anyPoint = [&] { return Vec3(random.Range(-19.0f, 19.0f), 0, random.Range(-19.0f, 19.0f)); };
  List<Vec3> centers;
  for (int i = 0; i < 120; ++i) {
    centers.Add(anyPoint());
    PlaceCut(centers.back(), {1, 1})->object()->SetEulerAngles({0, random.Range(0.0f, 90.0f), 0});
  }
  finder->Scan();
  for (int i = 0; i < 2000; ++i) {
    const Vec3 point = anyPoint();
    // A 1 by 1 cut reaches about 0.71 from its centre however it is turned, so ground more than
    // 1.1 from every centre has to be open.
    if (centers.All([&](Vec3 center) { return Distance(center, point) > 1.1f; })) ASSERT_TRUE(OnMesh(point)) << i;
  }
  for (Vec3 center : centers) EXPECT_FALSE(OnMesh(center));
  for (int i = 0; i < 100; ++i) {
    const List<Vec3> corners = Navigation::FindPath(anyPoint(), anyPoint()).corners;
    ASSERT_GE(corners.count(), 2);
    for (int step = 0; step < (corners.count() - 1) * 20; ++step) {
      // Takes twenty points on each leg: step 45 is a quarter of the way along the third.
      const Vec3 point = Lerp(corners[step / 20], corners[step / 20 + 1], step % 20 / 20.0f);
      ASSERT_THAT(Navigation::FindNearest(point)->position, IsNear(point, 0.01f));
    }
  }
}

TEST_F(NavigationMesh, TaggedGroundIsAvoidedUntilItsTileIsRebuilt) {
  finder->Scan();
  // The mask has a bit for each tag, so 1 << 2 admits tag 2 alone, which no ground has yet.
  EXPECT_FALSE(Navigation::FindNearest({}, 1 << 2));
  const Handle<NavTagShape> area = PlaceBox("GraphUpdate", {0, 0, 0}, {4, 1, 30})->AddOrGetComponent<NavTagShape>();
  area->tag = 2;
  area->Apply();
  EXPECT_THAT(Navigation::FindNearest({19, 0, 1}, 1 << 2)->position, IsNear({2, 0, 1}));
  EXPECT_EQ(Navigation::FindPath({-9, 0, 1}, {9, 0, 1}).corners.count(), 2);
  // Mask 1 admits tag 0 alone. The tagged strip runs from z = -15 to 15, so the path has to go
  // round one of its ends.
  EXPECT_TRUE(Navigation::FindPath({-9, 0, 1}, {9, 0, 1}, 1).corners.Any([](Vec3 c) { return std::abs(c.z) >= 15; }));
  PlaceCut({5, 0, 5}, {1, 1});
  Navigation::FlushCuts();
  EXPECT_EQ(Navigation::FindNearest({1, 0, 1})->tag, 0);
  // This side lies in a tile that the cut did not touch, so it keeps its tag.
  EXPECT_EQ(Navigation::FindNearest({-1, 0, 1})->tag, 2);
}

TEST_F(NavigationMesh, RequestsAreAnsweredOnALaterFrameUnlessCancelled) {
  finder->scanOnStart = true;
  List<int> answered;
  const Action<const NavPath&> note(this, [&](const NavPath& path) { answered.Add(path.error ? -1 : path.requestId); });
  Navigation::RequestPath({{}, {5, 0, 0}, 7, kAllNavTags, note});
  Navigation::CancelPath(Navigation::RequestPath({{}, {5, 0, 0}, 8, kAllNavTags, note}));
  // No ground has tag 2, so this request is answered with an error, noted as -1, while the
  // cancelled 8 is not answered at all.
  Navigation::RequestPath({{}, {5, 0, 0}, 9, 1 << 2, note});
  EXPECT_THAT(answered, testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(answered, testing::ElementsAre(7, -1));
}

TEST_F(NavigationMesh, StoredGraphsReplaceOrAddAndLeaveCutsOut) {
  const Handle<NavMeshCut> cut = PlaceCut({}, {2, 2});
  finder->Scan();
  const Bytes first = finder->Serialize();
  floor->object()->SetPosition({30, -0.5f, 0});
  finder->Scan();
  EXPECT_FALSE(OnMesh({-10, 0, 0}));
  ASSERT_TRUE(finder->LoadAdditive(first));
  // The moved floor covers x from 10 to 50 and the stored one -20 to 20, so a whole path proves
  // that the two are joined where they overlap.
  EXPECT_FALSE(Navigation::FindPath({-10, 0, 0}, {45, 0, 0}).partial);
  EXPECT_FALSE(OnMesh({}));
  // The cut was there when the bytes were made. With it off, open ground at the origin shows that
  // its hole was not stored.
  cut->SetEnabled(false);
  ASSERT_TRUE(finder->Load(first));
  EXPECT_TRUE(OnMesh({}));
  EXPECT_FALSE(OnMesh({45, 0, 0}));
  EXPECT_EQ(finder->Serialize(), first);
}

TEST_F(NavigationMesh, DamagedBytesAreRefusedAndTheMeshStays) {
  finder->Scan();
  const Bytes whole = finder->Serialize();
  for (int i = 0; i < whole.count(); ++i) {
    EXPECT_FALSE(finder->Load(std::span(whole).first(i)));
    Bytes flipped = whole;
    flipped[i] ^= 1 << i % 8;
    // A flipped bit of padding changes nothing.
    std::ignore = finder->Load(flipped);
    // Whether the flipped copy was refused or taken, the mesh must still store to the same bytes.
    ASSERT_EQ(finder->Serialize(), whole) << "byte " << i;
  }
  EXPECT_TRUE(OnMesh({}));
}

TEST_F(NavigationMesh, WellFormedBytesOfSenselessGroundDoNoHarm) {
  RandomGenerator random(11);
  for (int spread : {1, 3, 12, 30'000}) {
    NavGround ground;
    for (int tile = 0; tile < 64; ++tile) {
      for (int16_t& height : ground.TileAt({tile % 8 - 4, tile / 8 - 4})) {
        // The later the tile, the fewer heights are written: tile 0 gets all of them and the last
        // ones only a few, so dense and sparse ground are both tried.
        if (random.Range(0, 64) >= tile) height = random.Range(-spread, spread);
      }
    }
    ASSERT_TRUE(finder->Load(ground.Serialize()));
    for (int i = 0; i < 20; ++i) Navigation::FindPath(random.InsideUnitSphere() * 40, random.InsideUnitSphere() * 40);
  }
}

TEST_F(NavigationMesh, ABakedIslandIsWalkableWithoutItsSeaAndCliffs) {
  DestroyNow(floor->object());
  Instantiate(Assets::LoadTemplate("look/island"));
  finder->Scan();
  EXPECT_THAT(Navigation::FindNearest({-3, 5, 4})->position, IsNear({-3, 0, 4}));
  // The collider must have the same height as the mesh here.
  EXPECT_THAT(Physics::Raycast({{-3, 100, 4}, Vec3::down})->point, IsNear({-3, 0, 4}));
  EXPECT_FALSE(OnMesh({5, 0, 17}));
  EXPECT_FALSE(OnMesh({10, 0, -12}));
  const NavPath path = Navigation::FindPath({-14, 0, -5}, {6, 0, 3});
  EXPECT_FALSE(path.error || path.partial);
}

}  // namespace
}  // namespace tide
