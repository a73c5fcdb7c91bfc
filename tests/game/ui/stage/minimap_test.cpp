/*
 * Drives the minimap with taps and drags in a loaded stage and checks what the player would see:
 * which camera is active, where the view stands and what the icons show. The fixture takes the
 * stage's own map and lets two frames pass before a test begins. Most checks of movement read the
 * camera's parent, the object that opening places and a drag moves. The photograph test builds a
 * second map instead, because it has to inspect the short state between waking and the next frame.
 */
#include "game/ui/stage/minimap/minimap.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "game/core/global_var.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/minimap/minimap_icon.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

// StageTest stands first in the base list so that it is constructed before ScreenDriver, which
// receives a reference to its TestRun part. Swapping the two would hand over a base not yet built.
class MinimapTest : public StageTest, public ScreenDriver {
 protected:
  MinimapTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    minimap = Minimap::instance();
    RunFrames(2);
  }

  Handle<SceneObject> rig() const { return minimap->minimapCamera()->object()->parent(); }
  // Usable only while the map is open, because Map/Frame can't be found on screen once it has
  // closed.
  Vec2 MapMiddle() const { return MiddleOf(FindOnScreen("Map/Frame")); }

  Handle<Minimap> minimap;
};

TEST_F(MinimapTest, ItOpensOverTheViewInPlaceOfTheMainCameraAndCloses) {
  ASSERT_TRUE(minimap);
  EXPECT_EQ(minimap->minimapSpriteRenderer->sprite->texture->name, "MinimapTerrainSprite");
  EXPECT_FALSE(minimap->minimapShowing());
  const Handle<SceneObject> mainCamera = FindObjectWithTag("MainCamera");
  // The view is moved to a chosen spot before the map opens, so the match with the rig afterwards
  // shows that opening takes over the position.
  CameraGestureControl::Instance()->object()->SetPosition({6, 0, -4});

  TapOn("Toggle");
  EXPECT_TRUE(minimap->minimapShowing());
  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_TRUE(minimap->minimapCamera()->object()->activeInHierarchy());
  EXPECT_EQ(rig()->position(), (Vec3{6, 0, -4}));

  TapOn("Close");
  EXPECT_FALSE(minimap->minimapShowing());
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(FindOnScreen("Map/Frame"));
}

TEST_F(MinimapTest, TheMapButtonHidesWithThePanelsWhileACutSceneHoldsTheInputAndReturnsWithThem) {
  const Handle<SceneObject> button = FindOnScreen("Opener/Area/Toggle");
  ASSERT_TRUE(button);
  const Vec2 place = MiddleOf(button);
  StageDataManager::Instance()->SetEnablePlayerInput(false);
  RunFrames(2);
  EXPECT_FALSE(FindOnScreen("Opener/Area/Toggle"));
  EXPECT_FALSE(FindOnScreen("GameInfoPanel")) << "with the rest of the stage's interface";
  Tap(*this, place);
  EXPECT_FALSE(minimap->minimapShowing()) << "a tap where it stood opens nothing";

  StageDataManager::Instance()->SetEnablePlayerInput(true);
  RunFrames(2);
  TapOn("Opener/Area/Toggle");
  EXPECT_TRUE(minimap->minimapShowing());
}

TEST_F(MinimapTest, ThePhotographSeesOnlyTheGroundInItsOwnColoursAndCoversThreeHundredUnits) {
  const auto layer = [] {
    const Ref<TerrainLayer> made = MakeRef<TerrainLayer>();
    made->diffuseTexture = Texture::Create(Bitmap({2, 2}));
    return made;
  };
  const Handle<Terrain> terrain = Spawn<Terrain>();
  terrain->layers = {layer(), layer()};
  const Ref<Texture> sand = terrain->layers[0]->diffuseTexture;
  const Ref<Texture> grass = terrain->layers[1]->diffuseTexture;
  const Ref<MinimapTerrainLayerSettings> settings = MakeRef<MinimapTerrainLayerSettings>();
  // Only the first layer gets an entry, which leaves the second to show that a layer without one
  // keeps its texture.
  settings->dict.Add({terrain->layers[0], sand, Texture::Create(Bitmap({2, 2}))});

  // A second map, woken once its settings are in, takes its photograph at once.
  const Handle<SceneObject> holder = SceneObject::Create("Holder");
  // An inactive parent keeps the copy asleep. Under an active one it would wake inside
  // Instantiate, before terrainLayerSettings is assigned.
  holder->SetActive(false);
  const Handle<Minimap> another = Instantiate(minimap, holder);
  another->terrainLayerSettings = settings;
  holder->SetActive(true);
  // No frame has run since the map woke, so these checks see the photograph still being set up,
  // with temporary textures, light and culling in force. The orthographic size is half the height
  // of the view, so 150 covers 300 units.
  const Handle<Camera> camera = another->minimapCamera();
  EXPECT_TRUE(camera->object()->activeSelf());
  EXPECT_EQ(camera->cullingMask, LayerMask::Of({"Floor", "Water"}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 150);
  EXPECT_EQ(terrain->layers[0]->diffuseTexture, settings->dict[0].minimapTexture);
  EXPECT_EQ(terrain->layers[1]->diffuseTexture, grass) << "no entry, no change";
  EXPECT_TRUE(camera->GetComponentInChildren<Light>(true)->enabled());
  EXPECT_FALSE(another->fog->object()->activeSelf());

  // One frame finishes the picture and puts the temporary settings back. Its 2048 pixels over 300
  // units give about 6.83 pixels per unit, which makes the sprite as large in the world as the
  // ground it shows.
  RunFrames();
  EXPECT_FLOAT_EQ(another->minimapSpriteRenderer->sprite->pixelsPerUnit, 2048.0f / 300);
  EXPECT_FALSE(camera->object()->activeSelf());
  EXPECT_EQ(camera->cullingMask, LayerMask::Of({"Minimap"}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, another->minimapSize);
  EXPECT_EQ(terrain->layers[0]->diffuseTexture, sand);
  EXPECT_FALSE(camera->GetComponentInChildren<Light>(true)->enabled());
  EXPECT_TRUE(another->fog->object()->activeSelf());
}

TEST_F(MinimapTest, ADragMovesTheMapWithTheFingerDriftsAndBrakesAndATapStopsIt) {
  TapOn("Toggle");
  const Vec3 start = rig()->position();
  Drag(*this, MapMiddle(), MapMiddle() + Vec2{-200, 0});
  const Vec3 released = rig()->position();
  EXPECT_GT(released.x, start.x) << "the finger went left, so the view goes right";
  EXPECT_FLOAT_EQ(released.y, start.y);
  Advance(0.2);
  const Vec3 drifting = rig()->position();
  EXPECT_GT(drifting.x, released.x);
  // Five seconds outlast the drift. Comparing positions a further second apart then shows that
  // braking ends in a full stop and not in a slow crawl.
  Advance(5);
  const Vec3 stopped = rig()->position();
  Advance(1);
  EXPECT_EQ(rig()->position(), stopped);

  Drag(*this, MapMiddle(), MapMiddle() + Vec2{0, -200});
  Tap(*this, MapMiddle());
  // The position is read after the tap, so any drift before the finger lands is not counted
  // against it.
  const Vec3 tapped = rig()->position();
  Advance(0.5);
  EXPECT_EQ(rig()->position(), tapped);
}

TEST_F(MinimapTest, IconsShowTheirRowAndFaceTheMinimapCameraOnlyWhileItIsOpen) {
  const Handle<Unit> cook = SpawnEntity<Unit>("cook", {2, 0, 2}, 0);
  Settle();
  const Handle<MinimapIcon> icon = cook->minimapIcon;
  ASSERT_TRUE(icon);
  // Kept so that the last check can show the icon really turned; had it faced the camera from the
  // start, equality alone would prove nothing.
  const Quat before = icon->object()->rotation();
  EXPECT_FALSE(icon->image->sprite);

  TapOn("Toggle");
  EXPECT_EQ(icon->image->sprite, UIResourceManager::Instance()->GetEntityIcon("cook"));
  EXPECT_EQ(icon->object()->rotation(), minimap->minimapCamera()->object()->rotation());
  EXPECT_NE(icon->object()->rotation(), before);
}

TEST_F(MinimapTest, AnObjectivesMarkerStandsOnTheMapAboveTheFogWithItsPin) {
  const Handle<Entity> marker =
      SpawnEntity<Entity>(GlobalVar::SpecialConfigIds::MapLocationIndicator, {8, 0, 8}, GlobalVar::Team::PlayerTeam);
  Settle();
  const Handle<MinimapIcon> icon = marker->minimapIcon;
  ASSERT_TRUE(icon) << "a place the story points to is marked on the overview";
  TapOn("Toggle");
  ASSERT_TRUE(icon->image->sprite);
  EXPECT_EQ(icon->image->sprite, Assets::Load<Sprite>("ui/tutorial/pin"));
  EXPECT_TRUE(icon->object()->activeInHierarchy());
  EXPECT_EQ(icon->object()->layer(), Layers::IndexOf("Minimap"));
  EXPECT_GT(icon->object()->position().y, minimap->fog->object()->position().y);
}

}  // namespace
}  // namespace tide
