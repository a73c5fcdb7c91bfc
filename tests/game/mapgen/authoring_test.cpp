/*
 * Tests the map authoring tools: object placement on a painted plot, mesh cutting, terrain region
 * painting with weight export, and the counting and arranging of child objects. The generator and
 * the brush are given the same plot and held to the same checks, while the other tests build small
 * inputs whose results can be worked out by hand.
 */
#include "engine/base/files.h"
#include "game/mapgen/authoring/island_object_generator.h"
#include "game/mapgen/authoring/map_brush.h"
#include "game/mapgen/authoring/mesh_cutter.h"
#include "game/mapgen/authoring/terrain_tools.h"
#include "game/stage/player_start_location.h"
#include "support/stage_test.h"

namespace tide {

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class AuthoringTest : public StageTest {
 protected:
  /// The plot is painted red on its left half, where the rocks may stand.
  static Ref<RandomMapSetting> RockyPlot(float intersection) {
    const auto setting = Assets::Load<RandomMapSetting>("mapgen/rocky_plot");
    // One pixel per half of the plot: the left stays red, the right becomes green.
    Bitmap paint({2, 1}, kRed);
    paint.At(1, 0) = kGreen;
    setting->islandBase->terrainTrans->GetComponent<Renderer>()->material()->SetTexture("_Control",
                                                                                        Texture::Create(paint));
    setting->variationsPallete[0]->intersection = intersection;
    return setting;
  }

  // Holds what both placement tools must achieve: rocks level with the ground at 2, left of the
  // paint's edge near x = 15, and more than 3 away from the spot to be kept empty.
  static void ExpectFurnished(const IslandSite& site) {
    EXPECT_THAT(site.MinBounds().size, IsNear({25, 0, 25}, 0.1f));
    EXPECT_THAT(site.islandBase()->playerStartLocation->position(), IsNear({8, 2, 9}));
    const List<Handle<SceneObject>> rocks = site.objectParent()->children();
    // Makes sure there are rocks to look at, as the loop would pass on an empty list.
    ASSERT_GT(rocks.count(), 5);
    for (const Handle<SceneObject>& rock : rocks) {
      EXPECT_NEAR(rock->position().y, 2, 0.01f);
      EXPECT_LT(rock->position().x, 15.1f);
      EXPECT_GT(Distance(rock->position(), {10, 2, 20}), 3);
    }
  }
};

TEST_F(AuthoringTest, TheGeneratorKeepsToSlopePaintAndEmptySpaces) {
  MapObjectGenerator::Instance()->StartGenerate(RockyPlot(1));
  ExpectFurnished(IslandObjectGenerator::Instance()->site);
}

TEST_F(AuthoringTest, TheBrushDoesTooAndCountsItsRejections) {
  const Handle<MapCreateTools> tools = MapCreateTools::Instance();
  tools->site.layerMask = LayerMask::Of({"Floor"});
  tools->StartGenerate(RockyPlot(0));
  RunFrames();
  ExpectFurnished(tools->site);
  for (const char* reason : {"CheckHightAndSlope", "CheckTerrainMapTolerance", "Object Intersects"}) {
    // The text is matched up to the colon, so the number of rejections may vary.
    EXPECT_TRUE(Logged(fmt::format("{} count:", reason))) << reason;
  }
}

TEST_F(AuthoringTest, ACutPartsAMeshAndCanBeCapped) {
  const Ref<Mesh> mound = Assets::Load<Mesh>("mapgen/mound_mesh");
  const Plane plane = Plane::Through({0, 0.5f, 0}, Vec3::up);
  const auto [upper, lower] = MeshCutter::Cut(*mound, plane);
  EXPECT_NEAR(upper->bounds().min().y, 0.5f, 1e-4f);
  EXPECT_NEAR(lower->bounds().max().y, 0.5f, 1e-4f);
  // Joined again, the halves fill the bounds of the whole mound, so the cut lost nothing at the
  // outside.
  EXPECT_EQ(MeshTools::Combine(List<Ref<Mesh>>{upper, lower})->bounds(), mound->bounds());

  MeshCutter::Halves halves = MeshCutter::Split(*mound, plane);
  MeshCutter::Capping(plane, halves);
  // The left half is the one above the plane, so its cap faces down. The uncapped upper mesh gives
  // the count to compare with: the cap adds 8 triangles of 3 indices, 24 in all.
  EXPECT_EQ(halves.left.vertices.back().normal, Vec3::down);
  EXPECT_EQ(halves.left.triangles.count() - upper->data().indices.count(), 8 * 3);
}

TEST_F(AuthoringTest, RegionsArePaintedApartFromTheGroundAndWeightsExported) {
  const Handle<Terrain> terrain = Spawn<Terrain>();
  Bitmap weights({2, 2}, kRed);
  weights.At(0, 0) = kGreen;
  terrain->layerWeights = {Texture::Create(weights)};
  const auto addon = terrain->AddOrGetComponent<TerrainEditAddon>();
  addon->terrainRegionTextures = {Texture::White()};
  addon->SetupForRegionEdit();
  EXPECT_TRUE(addon->RegionEditMode());
  // In region mode the first weight texture is the region's, so this green must end up in
  // regionControl and leave the ground's weights alone. Entering the mode a second time must not
  // lose it.
  terrain->layerWeights[0]->SetPixels(Bitmap({2, 2}, kGreen));
  addon->SetupForRegionEdit();
  addon->SetupForTerrainEdit();
  EXPECT_EQ(addon->regionControl->ReadPixels().At(1, 1), kGreen);

  const auto tools = terrain->AddOrGetComponent<TerrainTools>();
  tools->rotate = true;
  tools->ExportAlphaMap();
  const Bitmap exported =
      Bitmap::Decode(Files::Read(options.dataFolder + "/Textures/Environments/alphamapTextures00.png"));
  // The ground's own weights had green in the first pixel, and the rotated export has it in the
  // second. Had the region painting reached the ground, all four would be green.
  EXPECT_THAT(exported.pixels, testing::ElementsAre(kRed, kGreen, kRed, kRed));
}

TEST_F(AuthoringTest, ChildrenAreCountedByNameAndSetInARing) {
  const auto summary = Spawn<MapObjectSummary>();
  for (const char* name : {"Tree01(Clone)", "Tree02", "Tree01", "Bush"}) SceneObject::Create(name, summary->object());
  summary->CountMapObjects();
  // The clone suffix does not count, so "Tree01(Clone)" and "Tree01" make 2, and "Tree02" brings
  // the trees to 3. The bush is no part of that total.
  EXPECT_TRUE(Logged("Tree total:3\n\tTree01 count:2\n\tTree02 count:1\n"));
  summary->AddOrGetComponent<WorldBuilding::SmartObject>();
  RunFrames();
  // Four children on a ring of radius 10 stand a quarter turn apart, which puts the second one on
  // the x axis.
  EXPECT_THAT(summary->object()->GetChild(1)->position(), IsNear({10, 0, 0}));
}

}  // namespace

}  // namespace tide
