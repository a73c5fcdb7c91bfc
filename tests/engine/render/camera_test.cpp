/*
 * Checks that the camera's conversions between world, screen and clip space agree with one
 * another, and what rendering and screenshots do without a graphics context.
 */
#include "engine/render/camera.h"

#include "engine/render/screenshot.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
  const Handle<Camera> camera = Spawn<Camera>();
  camera->object()->SetPosition({3, 20, -18});
  camera->object()->SetEulerAngles({45, 30, 0});
  const Vec3 spot(15, 0, -1);
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreenPoint(spot);
    const Ray ray = camera->ScreenPointToRay(screen.xy());
    // The spot has y = 0, so the ray through its pixel must meet the default plane at the spot
    // itself.
    EXPECT_THAT(ray.GetPoint(*Plane().Raycast(ray)), IsNear(spot));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(spot));

    const Vec4 clip = camera->viewProjection() * Vec4{spot.x, spot.y, spot.z, 1};
    // Dividing by w gives -1 to 1 across the screen, so 0 maps to half the width.
    EXPECT_NEAR((clip.x / clip.w + 1) / 2 * Screen::width(), screen.x, 0.01f);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2 * Screen::height(), screen.y, 0.01f);
  }
}

TEST_F(CameraTest, TheScreenStartsAtTheBottomLeftAndDepthIsSigned) {
  const Handle<Camera> camera = Spawn<Camera>();
  camera->fieldOfView = 90;
  // At 90 degrees the view reaches 10 units up at depth 10, so 5 units is half of the upper half:
  // 360 + 180 = 540.
  EXPECT_THAT(camera->WorldToScreenPoint({5, 5, 10}), IsNear({820, 540, 10}, 0.01f));
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -1}).z, 0);
}

TEST_F(CameraTest, WithoutAContextPicturesAreBlank) {
  const Handle<Camera> camera = Spawn<Camera>();
  camera->targetTexture = RenderTexture::Create({4, 2});
  camera->Render();
  // 4 by 2 makes eight pixels, each default-valued.
  EXPECT_THAT(camera->targetTexture->ReadPixels().pixels, testing::AllOf(testing::SizeIs(8), testing::Each(Color32())));
  EXPECT_THROW(Screenshot::Save(options.dataFolder + "/shot.png"), Error);
}

}  // namespace
}  // namespace tide
