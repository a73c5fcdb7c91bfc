/*
 * Feeds scripted touches and a mouse to the gesture recognisers and checks what they report. The
 * fixture's listeners add their names to one shared list, which a read empties, so an expected
 * string covers what came since the last read, in order. Screen transforms are summed up apart
 * from that, as distance, scale and turn. Frames have to run between an input and the check of its
 * effect.
 */
#include "engine/input/gestures.h"

#include "engine/input/mouse.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "support/runtime_test.h"
#include "support/touch.h"

namespace tide {
namespace {

class GesturesTest : public RuntimeTest {
 protected:
  GesturesTest() {
    Listen<TapGesture>("double")->numberOfTapsRequired = 2;
    Listen<TapGesture>("tap");
    Listen<LongPressGesture>("long");
    Listen<ReleaseGesture>("release");
    Listen<PressGesture>("press");
    transform = Spawn<ScreenTransformGesture>();
    transform->Recognized.Add(this, [this] {
      pan += transform->deltaPosition();
      scale *= transform->deltaScale();
      turn += transform->deltaRotation();
      fingers.Add(transform->pointerCount());
    });
  }

  template <class T>
  Handle<T> Listen(std::string name) {
    const Handle<T> gesture = Spawn<T>();
    gesture->Recognized.Add(this, [this, name] { heard.Add(name); });
    return gesture;
  }
  std::string Heard() { return Join(std::exchange(heard, {}), " "); }

  List<std::string> heard;
  Handle<ScreenTransformGesture> transform;
  Vec2 pan;
  float scale = 1, turn = 0;
  Set<int> fingers;
};

TEST_F(GesturesTest, TapsAndPressesAreToldApartEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  Tap(*this, {100, 100});
  EXPECT_EQ(Heard(), "press release tap");
  // The second tap, 4 away, completes a double. The third begins a new count and the fourth lands
  // 496 away from it, so neither makes another.
  Tap(*this, {104, 100});
  EXPECT_EQ(Heard(), "press release tap double");
  Tap(*this, {104, 100});
  Tap(*this, {600, 100});
  EXPECT_EQ(Heard(), "press release tap press release tap");
  Tap(*this, {100, 100}, 1.5);
  EXPECT_EQ(Heard(), "press long release");
}

TEST_F(GesturesTest, APanLosesNoDistanceAndIsNeitherTapNorLongPress) {
  Drag(*this, {100, 100}, {300, 150}, 60);
  EXPECT_EQ(Heard(), "press release");
  // The full 200 by 50 has to arrive, including what the finger moved before the pan was
  // recognised.
  EXPECT_LT(Distance(pan, {200, 50}), 0.01f);
}

TEST_F(GesturesTest, TheWheelPinchesAndTheRightButtonTurnsWithTwoFingers) {
  Mouse mouse;
  const auto settle = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      mouse.Update();
      RunFrames();
    }
  };
  mouse.Wheel({400, 300}, 2);
  settle();
  EXPECT_NEAR(scale, 1.21f, 0.001f);
  mouse.Press(PointerButton::Right, {400, 300});
  mouse.Move({560, 300});
  mouse.Release(PointerButton::Right);
  settle();
  EXPECT_NEAR(turn, 30, 0.01f);
  // The set holds a lone 2, so no transform was reported with another pointer count.
  EXPECT_EQ(fingers.ToList(), List<int>{2});
  EXPECT_EQ(Heard(), "press release press release");
}

TEST_F(GesturesTest, ACancelledOrSwitchedOffRecogniserDropsTheTouch) {
  Input::Press(0, {100, 100});
  RunFrames();
  transform->Cancel();
  Input::Move(0, {300, 100});
  RunFrames();
  EXPECT_EQ(pan, Vec2::zero);
  // The finger is still down here, so lifting it afterwards must bring neither a release nor a
  // tap.
  Input::SetGesturesEnabled(false);
  Input::SetGesturesEnabled(true);
  Input::Release(0);
  RunFrames();
  EXPECT_EQ(Heard(), "press");
}

TEST_F(GesturesTest, TheInterfaceKeepsItsTouchesFromTheWorldUnlessALayerSaysOtherwise) {
  const Handle<SceneObject> canvas = Spawn<Canvas>()->object();
  const Handle<SceneObject> image = Spawn<Image>(canvas)->object();
  const Handle<LongPressGesture> onCanvas = canvas->AddComponent<LongPressGesture>();
  onCanvas->area = GestureArea::Interface;
  // The press lands on the image, a child of the canvas, and still reaches the canvas's
  // recogniser. The world's listeners share the list, so a lone name also proves that they heard
  // nothing.
  onCanvas->Recognized.Add(this,
                           [this](Gesture& gesture) { heard.Add(gesture.activePointers()[0].pressTarget->name()); });
  Tap(*this, image, 1);
  EXPECT_EQ(Heard(), "Image");
  Spawn<TouchLayer>()->hitsInterface = false;
  Tap(*this, image);
  EXPECT_EQ(Heard(), "press release tap");
}

}  // namespace
}  // namespace tide
