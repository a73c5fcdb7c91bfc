/*
 * Presses the debug-menu buttons of the optimization cheats and checks what each does to a few
 * spawned objects. The fixture spawns the cheats component and runs frames first, so that its
 * entries are registered by the time a test looks them up by label. The toggle tests press a
 * button twice and expect the starting state back.
 */
#include "game/debug/stage/optimization_test.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/debug/registered_entries.h"
#include "support/game_test.h"

namespace tide {
namespace {

class OptimizationCheatsTest : public GameTest {
 protected:
  OptimizationCheatsTest() {
    cheats = Spawn<OptimizationTest>();
    RunFrames();
  }

  Handle<OptimizationTest> cheats;
};

TEST_F(OptimizationCheatsTest, TheInterfaceComesBackOnlyAsItWasSwitchedOff) {
  const Handle<Canvas> shown = Spawn<Canvas>();
  const Handle<Canvas> hidden = Spawn<Canvas>();
  hidden->SetEnabled(false);
  Press("UI");
  EXPECT_FALSE(shown->enabled());
  Press("UI");
  EXPECT_TRUE(shown->enabled());
  EXPECT_FALSE(hidden->enabled());
}

TEST_F(OptimizationCheatsTest, TheFogModeRelabelsItselfEvenWithoutTwoCameras) {
  const Handle<Camera> camera = Spawn<Camera>();
  camera->object()->tag = "MainCamera";
  // The entry is held by reference because the press changes its label: a second lookup of "Fog
  // old" after the first press would find nothing and throw.
  const Ref<OnGUIData> entry = RegisteredEntry("Fog old");
  entry->buttonAction();
  EXPECT_EQ(entry->label.value(), "Fog New");
  EXPECT_TRUE(camera->object()->activeSelf());
  entry->buttonAction();
  EXPECT_EQ(entry->label.value(), "Fog old");
}

TEST_F(OptimizationCheatsTest, OutlinesAreTakenAwayAndGivenBackToTheSameRenderers) {
  const Ref<Material> outline = AssetBundleManager::Instance()->LoadAsset<Material>("Material/EdgeOutline");
  const Ref<Shader> outlineShader = outline->shader();
  const Handle<MeshRenderer> outlined = Spawn<MeshRenderer>();
  outlined->SetSharedMaterial(Material::Create(outlineShader));
  const Handle<MeshRenderer> plain = Spawn<MeshRenderer>();

  Press("Outline");
  EXPECT_NE(outlined->sharedMaterial()->shader(), outlineShader);
  // Stops the test here on a wrong count, since the next line indexes the list.
  ASSERT_EQ(cheats->outlineMeshRenderers.count(), 1);
  EXPECT_EQ(cheats->outlineMeshRenderers[0], outlined);
  Press("Outline");
  EXPECT_EQ(outlined->sharedMaterial()->shader(), outlineShader);
  EXPECT_NE(plain->sharedMaterial()->shader(), outlineShader);
}

TEST_F(OptimizationCheatsTest, ThereIsAButtonForEachQualityLevel) {
  // A quality name without a button makes the lookup throw, and the last name has to select the
  // last index, count - 1.
  EXPECT_NO_THROW(Press("Q:" + Quality::names().back()));
  EXPECT_EQ(Quality::level(), Quality::names().count() - 1);
}

}  // namespace
}  // namespace tide
