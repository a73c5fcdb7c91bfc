/*
 * Drains the queued signals once a frame and passes them to the touch surface, the gestures and
 * the event listeners. `pointers` holds the fingers that are down and is updated before anyone
 * hears of a press or release. Moves update it at once, but gestures hear of them together through
 * `ReportMovement`.
 */
#include "engine/input/input_system.h"

#include "engine/input/gestures.h"

namespace tide {

RUNTIME_SYSTEM(InputSystem);

template <class Visit>
void InputSystem::ForEachGesture(Visit visit) {
  // Walks a copy, since a visited gesture's listeners may add or remove gestures. The conditions
  // are tested anew for each one, so a gesture disabled by an earlier listener, or a switch-off of
  // them all, takes effect within the same walk.
  for (const Handle<Gesture>& gesture : gestures_.Copy()) {
    if (gesturesEnabled_ && gesture && gesture->isActiveAndEnabled()) visit(*gesture);
  }
}

void InputSystem::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  // The queue is emptied before delivery, so what listeners feed in meanwhile waits for the next
  // frame.
  for (const Signal& signal : std::exchange(queue, {})) Deliver(signal);
  ReportMovement();
  if (!pointers.empty()) ForEachGesture([](Gesture& gesture) { gesture.Hold(); });
}

void InputSystem::SetGesturesEnabled(bool enabled) {
  // Cancelling must come before the flag is cleared, because `ForEachGesture` visits nothing once
  // gestures are off.
  if (!enabled) ForEachGesture([](Gesture& gesture) { gesture.Cancel(); });
  gesturesEnabled_ = enabled;
}

Handle<SceneObject> InputSystem::HitTest(Vec2 position) const {
  const bool touchable = layers.All([](const Handle<TouchLayer>& layer) { return layer->hitsInterface; });
  return surface && touchable ? surface->HitTest(position) : nullptr;
}

void InputSystem::Deliver(const Signal& signal) {
  // Gestures must know the latest positions before a finger joins or leaves. For moves of fingers
  // 0 and 1 followed by a release of 0, both moves arrive as one report, then the release.
  if (signal.kind != Signal::Kind::Move) ReportMovement();
  switch (signal.kind) {
    case Signal::Kind::Press:
    case Signal::Kind::PressWorld: return Press(signal);
    case Signal::Kind::Move: return Move(signal.id, signal.position);
    case Signal::Kind::Release: return Release(signal.id, false);
    case Signal::Kind::CancelAll:
      while (!pointers.empty()) Release(pointers.front().id, true);
      return;
    case Signal::Kind::Wheel:
      // A hit implies that there is a surface, so it needs no check of its own.
      if (HitTest(signal.position)) surface->OnWheel(signal.position, signal.notches);
      return;
    case Signal::Kind::Back: BackPressed.SafeInvoke(); return;
    case Signal::Kind::Submit:
      if (surface) surface->OnSubmit();
      return;
    case Signal::Kind::Text: TextTyped.SafeInvoke(signal.text); return;
  }
}

void InputSystem::Press(const Signal& signal) {
  // A release may have been lost on the way.
  Release(signal.id, true);
  Pointer pointer{signal.id, signal.button, signal.position, signal.position, signal.position, Time::unscaledNow()};
  // A world press keeps an empty target, which makes `onInterface` false and keeps the surface out
  // of this finger's later moves and release.
  if (signal.kind == Signal::Kind::Press) pointer.pressTarget = HitTest(signal.position);
  pointer.onInterface = static_cast<bool>(pointer.pressTarget);
  pointers.Add(pointer);
  if (pointer.onInterface) surface->OnPress(pointer);
  // Sorted at each press because a rank can change at run time, as `numberOfTapsRequired` does.
  gestures_.SortBy([](const Handle<Gesture>& gesture) { return gesture->rank(); });
  ForEachGesture([&](Gesture& gesture) { gesture.AddPointer(pointer); });
}

void InputSystem::Move(int id, Vec2 position) {
  const int index = IndexOf(id);
  // Moves for a finger that is not down are dropped, which lets a mouse report its position with
  // no button pressed.
  if (index < 0 || pointers[index].position == position) return;
  Pointer& pointer = pointers[index];
  pointer.previousPosition = std::exchange(pointer.position, position);
  moved_ = true;
  if (pointer.onInterface) surface->OnMove(pointer);
}

void InputSystem::Release(int id, bool cancelled) {
  const int index = IndexOf(id);
  if (index < 0) return;
  // Copied, as the entry leaves the list before the gestures and listeners are told.
  const Pointer pointer = pointers[index];
  pointers.RemoveAt(index);
  ForEachGesture([&](Gesture& gesture) { gesture.RemovePointer(id, cancelled); });
  PointerReleased.SafeInvoke(pointer);
  // The click comes last, so that what it opens is not closed by a listener to the same release.
  if (pointer.onInterface) surface->OnRelease(pointer, cancelled);
}

void InputSystem::ReportMovement() {
  if (std::exchange(moved_, false)) ForEachGesture([&](Gesture& gesture) { gesture.MovePointers(pointers); });
}

int InputSystem::IndexOf(int id) const {
  return pointers.FindIndex([id](const Pointer& pointer) { return pointer.id == id; });
}

}  // namespace tide
