/*
 * Builds small canvases, captures the screen and reads single pixels back, so the picture itself
 * is tested and not the state of the components. The fixture turns screenshots on before it
 * restarts, and spawns its canvas and camera after that. The tests then add images, capture, and
 * compare pixels with short colour strings, or read the call counts of the last frame.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screenshot.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "ui_test.h"

namespace tide {
namespace {

class CanvasDrawingTest : public UITest {
 protected:
  CanvasDrawingTest() {
    options.screenshots = true;
    Restart();
    canvas = Spawn<Canvas>();
    camera = Spawn<Camera>();
    camera->object()->tag = "MainCamera";
    camera->backgroundColor = Color::black;
  }

  Handle<Image> AddImage(Handle<Component> parent, Color color, Vec2 size, const std::string& sprite = {}) {
    const Handle<Image> image = Add<Image>(parent, size);
    image->SetColor(color);
    if (!sprite.empty()) image->SetSprite(Assets::Load<Sprite>("ui/sprites/" + sprite));
    return image;
  }

  /// The colour that far from the middle, to the nearest quarter: "4 0 0" is red.
  static std::string At(const Bitmap& picture, int x, int y) {
    // Offsets count pixels from the centre, with y upwards. Half red gives 0.5 * 4 = 2, so small
    // blending differences round away.
    const Color color = picture.At(picture.size.x / 2 + x, picture.size.y / 2 + y).ToColor() * 4;
    return fmt::format("{} {} {}", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
  }

  Handle<Camera> camera;
};

TEST_F(CanvasDrawingTest, ARotatedHoleAndARoundMaskKeepTheirShapes) {
  // The disc has a radius of 300 and the red square reaches 200 from the middle. The pill lies
  // along the rising diagonal, so (80, 80) looks through it to green while (-80, 80) stays red.
  // (280, 0) is past the square but inside the disc; (280, 280) is 396 out and masked.
  const Handle<Image> mask = AddImage(canvas, Color::white, {600, 600}, "circle");
  mask->object()->AddComponent<ImageMask>()->showMaskGraphic = false;
  AddImage(mask, Color::green, {900, 900});
  const Handle<Image> dimmer = AddImage(canvas, Color::red, {400, 400});
  const Handle<Image> hole = AddImage(canvas, Color::white, {300, 60}, "pill");
  hole->object()->SetLocalEulerAngles({0, 0, 45});
  // Switched off while the cutout is added, so that its target is set before it becomes active.
  hole->object()->SetActive(false);
  hole->object()->AddComponent<Cutout>()->target = dimmer;
  hole->object()->SetActive(true);

  const Bitmap picture = Screenshot::Capture();
  EXPECT_EQ(At(picture, 80, 80), "0 4 0");
  EXPECT_EQ(At(picture, -80, 80), "4 0 0");
  EXPECT_EQ(At(picture, 280, 0), "0 4 0");
  EXPECT_EQ(At(picture, 280, 280), "0 0 0");
}

TEST_F(CanvasDrawingTest, FillsFadesAndEffectsShow) {
  const Handle<Image> image = AddImage(canvas, Color::red, {200, 200});
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Radial360);
  image->SetFillAmount(0.25f);
  EXPECT_EQ(At(Screenshot::Capture(), 50, 50), "4 0 0");
  EXPECT_EQ(At(Screenshot::Capture(), -50, 50), "0 0 0");
  image->SetFillClockwise(false);
  canvas->object()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  EXPECT_EQ(At(Screenshot::Capture(), -50, 50), "2 0 0");

  canvas->GetComponent<CanvasGroup>()->alpha = 1;
  image->object()->AddComponent<UIEffect>();
  EXPECT_EQ(At(Screenshot::Capture(), -50, 50), "1 1 1");
  // The fade must finish although game time stands still.
  Time::SetScale(0);
  image->CrossFadeAlpha(0, 0.2f);
  Advance(0.3);
  EXPECT_EQ(At(Screenshot::Capture(), -50, 50), "0 0 0");
}

TEST_F(CanvasDrawingTest, ACameraCanvasGoesIntoItsPictureWhichARawImageShowsUpright) {
  AddImage(canvas, Color::blue, {200, 200})->rectTransform()->SetAnchoredPosition({0, 200});
  canvas->renderMode = CanvasRenderMode::Camera;
  canvas->worldCamera = camera;
  camera->targetTexture = RenderTexture::Create({640, 360});
  camera->Render();
  // With the canvas off, blue seen later can come only from the texture.
  canvas->SetEnabled(false);
  // The exchange also clears the camera's target, so the next capture is not drawn into the
  // texture.
  Add<RawImage>(Spawn<Canvas>(), {1280, 720})->SetTexture(std::exchange(camera->targetTexture, nullptr));

  const Bitmap picture = Screenshot::Capture();
  EXPECT_EQ(At(picture, 0, 200), "0 0 4");
  EXPECT_EQ(At(picture, 0, -200), "0 0 0");
}

TEST_F(CanvasDrawingTest, ItsCallsAreCountedApartFromTheScenes) {
  for (int i = 0; i < 3; ++i)
    AddImage(canvas, Color::red, {50, 50})->rectTransform()->SetAnchoredPosition({i * 60.0f, 0});
  Screenshot::Capture();
  const FrameStats plain = Graphics::lastFrame();
  // Three plain images share one call; the one with an effect adds a second, and the scene's own
  // count must not move.
  EXPECT_EQ(plain.interfaceCalls, 1);
  AddImage(canvas, Color::green, {50, 50})->object()->AddComponent<UIEffect>();
  Screenshot::Capture();
  EXPECT_EQ(Graphics::lastFrame().interfaceCalls, 2);
  EXPECT_EQ(Graphics::lastFrame().drawCalls, plain.drawCalls);
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSeenThroughTheCameraAndTakesNoTouches) {
  canvas->renderMode = CanvasRenderMode::World;
  canvas->object()->SetPosition({0, 0, 10});
  AddImage(canvas, Color::green, {1, 1});
  const Bitmap picture = Screenshot::Capture();
  // At distance 10, the half unit from the middle to the image's edge covers between 40 and 60
  // pixels.
  EXPECT_EQ(At(picture, 40, 40), "0 4 0");
  EXPECT_EQ(At(picture, 60, 40), "0 0 0");
  EXPECT_FALSE(Input::IsOverInterface({0, 0}));
}

}  // namespace
}  // namespace tide
