#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(PointerButton, Left, Right);

/// A finger on the screen. Positions are in pixels from the bottom left.
struct Pointer {
  int id = 0;
  /// A finger counts as the left button.
  PointerButton button = PointerButton::Left;
  Vec2 position;
  /// Before the latest movement.
  Vec2 previousPosition;
  Vec2 pressPosition;
  /// Unscaled.
  double pressTime = 0;
  /// Whether the press landed on the interface, and on which object.
  bool onInterface = false;
  Handle<SceneObject> pressTarget;
};

/// What lies over the world, and so is offered each touch first.
class ITouchSurface {
 public:
  virtual ~ITouchSurface() = default;
  /// The topmost object that takes touches there, or none.
  virtual Handle<SceneObject> HitTest(Vec2 position) = 0;
  virtual void OnPress(const Pointer& pointer) = 0;
  virtual void OnMove(const Pointer& pointer) = 0;
  virtual void OnRelease(const Pointer& pointer, bool cancelled) = 0;
  virtual void OnWheel(Vec2 position, float notches) = 0;
  virtual void OnSubmit() = 0;
};

}  // namespace tide
