/*
 * Turns mouse buttons, movement and wheel into `Input` calls. Left presses, and right ones over
 * the interface, become single fingers; a right drag or the wheel over the world works a
 * `FingerPair` instead. The pair is shared by both uses, and `Update` lifts it once no turn is
 * under way and no notches are left.
 */
#include "engine/input/mouse.h"

#include "engine/input/input.h"

namespace tide {
namespace {

// Real fingers count up from 0.
constexpr int kLeftButton = -1, kRightButton = -2, kFirstOfPair = -3, kSecondOfPair = -4;

constexpr float kPairReach = 100;
constexpr float kPinchPerNotch = 1.1f;
constexpr float kDegreesAcrossScreen = 240;
constexpr float kWheelShareEachFrame = 0.35f;
constexpr float kSmallestWheelStep = 0.05f;

int IdOf(PointerButton button) { return button == PointerButton::Left ? kLeftButton : kRightButton; }

}  // namespace

void FingerPair::Press(Vec2 centre) {
  down_ = true;
  centre_ = centre;
  reach_ = {kPairReach, 0};
  Input::PressWorld(kFirstOfPair, centre_ - reach_);
  Input::PressWorld(kSecondOfPair, centre_ + reach_);
}

// Rotates `reach_` and scales it; as the fingers lie at plus and minus `reach_`, their centre
// stays put. A reach of (100, 0) turned by 90 degrees becomes (0, 100).
void FingerPair::Transform(float factor, float degrees) {
  const Vec2 across{-reach_.y, reach_.x};
  reach_ = (reach_ * std::cos(degrees * kDegToRad) + across * std::sin(degrees * kDegToRad)) * factor;
  Input::Move(kFirstOfPair, centre_ - reach_);
  Input::Move(kSecondOfPair, centre_ + reach_);
}

void FingerPair::Release() {
  down_ = false;
  Input::Release(kFirstOfPair);
  Input::Release(kSecondOfPair);
}

void Mouse::Press(PointerButton button, Vec2 position) {
  position_ = position;
  if (button == PointerButton::Left || Input::IsOverInterface(position)) {
    return Input::Press(IdOf(button), position, button);
  }
  turning_ = true;
  // If the wheel already has the pair down, the turn joins in about the pair's existing centre.
  if (!fingers_.isDown()) fingers_.Press(position);
}

void Mouse::Move(Vec2 position) {
  // Uses the step since the last position, so `position_` is updated afterwards. On a screen 1000
  // pixels wide, 250 pixels to the right turn the pair by 60 degrees.
  if (turning_) fingers_.Transform(1, (position.x - position_.x) / Screen::width() * kDegreesAcrossScreen);
  position_ = position;
  Input::Move(kLeftButton, position);
  Input::Move(kRightButton, position);
}

void Mouse::Release(PointerButton button) {
  // The pair itself stays down until `Update` finds nothing left to play.
  if (button == PointerButton::Right) turning_ = false;
  Input::Release(IdOf(button));
}

void Mouse::Wheel(Vec2 position, float notches) {
  if (!fingers_.isDown() && Input::IsOverInterface(position)) return Input::Wheel(position, notches);
  if (!fingers_.isDown()) fingers_.Press(position);
  notchesLeft_ += notches;
}

void Mouse::Update() {
  if (!fingers_.isDown()) return;
  if (notchesLeft_ == 0) {
    if (!turning_) fingers_.Release();
    return;
  }
  // The steps add up to the notches turned, so the factors multiply to 1.1 per notch: two notches
  // end at 1.21. One notch plays 0.35, then 0.2275, and so on; the last small rest is taken whole,
  // which brings `notchesLeft_` to exactly 0 and lets the pair go.
  const float step = std::abs(notchesLeft_) <= kSmallestWheelStep ? notchesLeft_ : notchesLeft_ * kWheelShareEachFrame;
  notchesLeft_ -= step;
  fingers_.Transform(std::pow(kPinchPerNotch, step), 0);
}

}  // namespace tide
