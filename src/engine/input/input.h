#pragma once

#include "engine/input/pointer.h"

namespace tide {

/// Touches and the back key. What is fed in takes effect at the start of the next frame.
namespace Input {

/// The fingers that are down, oldest first.
const List<Pointer>& pointers();
/// How far a finger may wander, in pixels, before it counts as moving.
float dragThreshold();

/// Raised for every finger that leaves the screen, wherever it was.
Event<const Pointer&>& PointerReleased();
/// The device's back key; Escape on a keyboard.
Event<>& BackPressed();
/// Text from a keyboard, a few letters at a time; a backspace is "\b".
Event<const std::string&>& TextTyped();

/// Switches every gesture recogniser off (dropping what it was following) or on. The interface goes on working.
void SetGesturesEnabled(bool enabled);
bool gesturesEnabled();

// For the window, input scripts and tests.

void Press(int id, Vec2 position, PointerButton button = PointerButton::Left);
/// A press that goes to the world even where the interface covers it.
void PressWorld(int id, Vec2 position);
void Move(int id, Vec2 position);
void Release(int id);
/// Lifts every finger without a click or a tap, as when the window loses the focus.
void CancelAll();
void Wheel(Vec2 position, float notches);
void PressBack();
/// The confirm key, for the selected control.
void PressSubmit();
void Type(std::string text);

void SetSurface(Handle<ITouchSurface> surface);
bool IsOverInterface(Vec2 position);

}  // namespace Input

/// Lets a scene make its interface untouchable: while an enabled layer does not hit it, touches go to the world.
class TouchLayer : public Component {
  REFLECTED(TouchLayer, Component)

 public:
  bool hitsInterface = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tide
