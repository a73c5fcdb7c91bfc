#include "game/ui/stage/minimap/minimap.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/minimap/minimap_icon.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class MinimapTest : public StageTest, public ScreenDriver {
 protected:
  MinimapTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    minimap = Minimap::instance();
    RunFrames(2);
  }

  Handle<SceneObject> rig() const { return minimap->minimapCamera()->object()->parent(); }
  Vec2 MapMiddle() const { return MiddleOf(FindOnScreen("Map/Frame")); }

  Handle<Minimap> minimap;
};

TEST_F(MinimapTest, ItOpensOverTheViewInPlaceOfTheMainCameraAndCloses) {
  ASSERT_TRUE(minimap);
  EXPECT_EQ(minimap->minimapSpriteRenderer->sprite->texture->name, "MinimapTerrainSprite");
  EXPECT_FALSE(minimap->minimapShowing());
  const Handle<SceneObject> mainCamera = FindObjectWithTag("MainCamera");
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
  Advance(5);
  const Vec3 stopped = rig()->position();
  Advance(1);
  EXPECT_EQ(rig()->position(), stopped);

  Drag(*this, MapMiddle(), MapMiddle() + Vec2{0, -200});
  Tap(*this, MapMiddle());
  const Vec3 tapped = rig()->position();
  Advance(0.5);
  EXPECT_EQ(rig()->position(), tapped);
}

TEST_F(MinimapTest, IconsShowTheirRowAndFaceTheMinimapCameraOnlyWhileItIsOpen) {
  const Handle<Unit> cook = SpawnEntity<Unit>("cook", {2, 0, 2}, 0);
  Settle();
  const Handle<MinimapIcon> icon = cook->minimapIcon;
  ASSERT_TRUE(icon);
  const Quat before = icon->object()->rotation();
  EXPECT_FALSE(icon->image->sprite);

  TapOn("Toggle");
  EXPECT_EQ(icon->image->sprite, UIResourceManager::Instance()->GetEntityIcon("cook"));
  EXPECT_EQ(icon->object()->rotation(), minimap->minimapCamera()->object()->rotation());
  EXPECT_NE(icon->object()->rotation(), before);
}

}  // namespace
}  // namespace tide
