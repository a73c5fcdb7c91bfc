/*
 * Forwards the `Input` functions to the run's `InputSystem`. Presses, moves, releases, keys, text
 * and wheel turns are appended to one queue, which keeps their order until the system's input
 * phase delivers them. Setting the surface, switching gestures and asking `IsOverInterface` skip
 * the queue and act on the present state.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace tide {
namespace {

using Kind = InputSystem::Signal::Kind;

constexpr float kDragThresholdInches = 0.06f;

InputSystem& State() { return RunState<InputSystem>(); }

}  // namespace

const List<Pointer>& Input::pointers() { return State().pointers; }
// On a dense screen the physical distance counts: 400 dpi gives 24 pixels. At 96 dpi it would be
// 5.76, so the floor of 8 applies.
float Input::dragThreshold() { return std::max(8.0f, Screen::dpi() * kDragThresholdInches); }
Event<const Pointer&>& Input::PointerReleased() { return State().PointerReleased; }
Event<>& Input::BackPressed() { return State().BackPressed; }
Event<const std::string&>& Input::TextTyped() { return State().TextTyped; }
void Input::SetGesturesEnabled(bool enabled) { State().SetGesturesEnabled(enabled); }
bool Input::gesturesEnabled() { return State().gesturesEnabled(); }

void Input::Press(int id, Vec2 position, PointerButton button) {
  State().queue.Add({Kind::Press, id, position, button});
}
// Names no button, so the signal keeps its default, the left one.
void Input::PressWorld(int id, Vec2 position) { State().queue.Add({Kind::PressWorld, id, position}); }
void Input::Move(int id, Vec2 position) { State().queue.Add({Kind::Move, id, position}); }
void Input::Release(int id) { State().queue.Add({Kind::Release, id}); }
void Input::CancelAll() { State().queue.Add({Kind::CancelAll}); }
void Input::Wheel(Vec2 position, float notches) {
  State().queue.Add({.kind = Kind::Wheel, .position = position, .notches = notches});
}
void Input::PressBack() { State().queue.Add({Kind::Back}); }
void Input::PressSubmit() { State().queue.Add({Kind::Submit}); }
void Input::Type(std::string text) { State().queue.Add({.kind = Kind::Text, .text = std::move(text)}); }

void Input::SetSurface(Handle<ITouchSurface> surface) { State().surface = surface; }
bool Input::IsOverInterface(Vec2 position) { return static_cast<bool>(State().HitTest(position)); }

REFLECT(TouchLayer) { FIELD(hitsInterface); }

// A layer has a say in `HitTest` just while it is listed here, so disabling it lifts its block on
// the interface.
void TouchLayer::OnEnable() { State().layers.Add(this); }
void TouchLayer::OnDisable() { State().layers.Remove(this); }

}  // namespace tide
