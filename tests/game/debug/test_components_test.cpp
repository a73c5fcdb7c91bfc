/*
 * Checks the timing of a test weapon's light and tracer line, and the grid in which a test
 * component lays copies of a pane. The gun is tried once assembled by hand and once from its
 * stored template.
 */
#include "game/debug/test/test_components.h"

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using TestComponentsTest = RuntimeTest;

TEST_F(TestComponentsTest, ASecondShotKeepsTheEffectsUpUntilItsOwnTimeIsOver) {
  const Handle<SceneObject> gun = SceneObject::Create("Gun");
  const Handle<LineRenderer> line = gun->AddComponent<LineRenderer>();
  const Handle<Light> light = gun->AddComponent<Light>();
  const Handle<TestShootingWeapon> weapon = gun->AddComponent<TestShootingWeapon>();
  EXPECT_FALSE(line->enabled());

  weapon->Shoot({0, 0, 5});
  Advance(0.1);
  weapon->Shoot({0, 0, 6});
  // It is now 0.25 since the first shot and 0.15 since the second. The last step shows that 0.25
  // is enough to go dark, so the effects are still up only because the second shot started the
  // time afresh.
  Advance(0.15);
  EXPECT_TRUE(line->enabled() && light->enabled());
  EXPECT_EQ(line->positions.back(), Vec3(0, 0, 6));
  Advance(0.1);
  EXPECT_FALSE(line->enabled() || light->enabled());
}

// The tracer gun as the debug menu hands it out: dark in the hand, lit by a hit, dark again a moment later.
TEST_F(TestComponentsTest, TheTracerGunLightsOnlyForItsHits) {
  const Handle<TestShootingWeapon> gun = Instantiate(Assets::LoadTemplate<TestShootingWeapon>("debug/test_gun"));
  ASSERT_TRUE(gun->gunLight && gun->gunLine && gun->gunParticles);
  Advance(0.5);
  EXPECT_FALSE(gun->gunLight->enabled() || gun->gunLine->enabled());

  gun->Shoot({0, 0, 5});
  Advance(0.1);
  EXPECT_TRUE(gun->gunLight->enabled() && gun->gunLine->enabled());
  Advance(0.2);
  EXPECT_FALSE(gun->gunLight->enabled() || gun->gunLine->enabled());
}

TEST_F(TestComponentsTest, GlassIsLaidInRowsOfFifteenUntilThereAreFourHundred) {
  const Handle<SceneObject> pane = SceneObject::Create("Pane");
  pane->SetActive(false);
  Spawn<GlassTest>()->glassTemplate = pane;
  Advance(8);
  List<Handle<SceneObject>> copies;
  for (const Handle<SceneObject>& root : Scenes::AllRoots())
    if (root->name() == "Pane(Clone)") copies.Add(root);
  ASSERT_EQ(copies.count(), 400);
  // Copy 399, the last, is 26 * 15 + 9: row 26, column 9. At a spacing of 3 that gives z = 78 and
  // x = 27.
  EXPECT_EQ(copies.back()->position(), Vec3(27, 0, 78));
}

}  // namespace
}  // namespace tide
