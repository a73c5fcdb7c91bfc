#pragma once

#include "engine/input/pointer.h"

namespace tide {

/// Two made-up fingers on the world, opposite each other about a point.
class FingerPair {
 public:
  bool isDown() const { return down_; }
  void Press(Vec2 centre);
  /// Multiplies their distance, and turns them counter-clockwise.
  void Transform(float factor, float degrees);
  void Release();

 private:
  bool down_ = false;
  Vec2 centre_;
  Vec2 reach_;
};

/// Turns a mouse into touches. The left button is a finger. Over the world the wheel pinches and a right-button
/// drag turns; over the interface they scroll and press.
class Mouse {
 public:
  void Press(PointerButton button, Vec2 position);
  void Move(Vec2 position);
  void Release(PointerButton button);
  void Wheel(Vec2 position, float notches);
  /// Once a frame: plays out the wheel's turns smoothly.
  void Update();

 private:
  FingerPair fingers_;
  bool turning_ = false;
  Vec2 position_;
  float notchesLeft_ = 0;
};

}  // namespace tide
