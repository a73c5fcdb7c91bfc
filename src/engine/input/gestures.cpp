/*
 * Follows the fingers that each recogniser accepts and turns them into touch callbacks.
 * `InputSystem` drives the private methods: adding the first finger begins a touch, moves and
 * holds follow, and removing the last finger ends it. The base class keeps the fingers, their
 * centre, the start time and whether the touch has been still; the subclasses decide from these
 * when to call `Recognize`.
 */
#include "engine/input/gestures.h"

#include "engine/input/input_system.h"

namespace tide {
namespace {

/// How far apart the taps of a double tap may land, in drag thresholds.
constexpr float kTapSpread = 5;

}  // namespace

REFLECT(Gesture) {
  FIELD(area);
  FIELD(Recognized);
}

void Gesture::OnEnable() { RunState<InputSystem>().AddGesture(this); }

void Gesture::OnDisable() {
  Cancel();
  RunState<InputSystem>().RemoveGesture(this);
}

void Gesture::Cancel() { pointers_.clear(); }

bool Gesture::Accepts(const Pointer& pointer) const {
  if (area == GestureArea::World) return !pointer.onInterface;
  return pointer.pressTarget && pointer.pressTarget->IsChildOf(object());
}

// A second finger clears `still_`, and it stays clear until a new touch begins from no fingers, so
// lifting the extra finger does not make a tap possible again. `beganAt_` is the first finger's
// press time throughout.
void Gesture::AddPointer(const Pointer& pointer) {
  if (!Accepts(pointer)) return;
  pointers_.Add(pointer);
  position_ = Centre();
  still_ = pointers_.count() == 1;
  if (!still_) return OnFingersChanged();
  beganAt_ = pointer.pressTime;
  OnTouchBegan();
}

void Gesture::MovePointers(const List<Pointer>& all) {
  bool moved = false;
  for (Pointer& own : pointers_) {
    // Every finger held here must still be in `all`, as the index found is used directly.
    const Pointer& latest = all[all.FindIndex([&](const Pointer& pointer) { return pointer.id == own.id; })];
    moved |= latest.position != own.position;
    own = latest;
    // Measured from where the finger landed, so slow creeping adds up, and coming back does not
    // make the touch still again.
    if (Distance(own.position, own.pressPosition) > Input::dragThreshold()) still_ = false;
  }
  if (!moved) return;
  position_ = Centre();
  OnMoved();
}

void Gesture::RemovePointer(int id, bool cancelled) {
  if (pointers_.RemoveAll([id](const Pointer& pointer) { return pointer.id == id; }) == 0) return;
  // `position_` keeps the last centre here, because `Centre` divides by the number of fingers and
  // needs at least one.
  if (pointers_.empty()) return OnTouchEnded(Time::unscaledNow() - beganAt_, cancelled);
  position_ = Centre();
  OnFingersChanged();
}

void Gesture::Hold() {
  if (!pointers_.empty()) OnHeld(Time::unscaledNow() - beganAt_);
}

Vec2 Gesture::Centre() const {
  Vec2 sum;
  for (const Pointer& pointer : pointers_) sum += pointer.position;
  return sum / static_cast<float>(pointers_.count());
}

REFLECT(PressGesture) {}
REFLECT(ReleaseGesture) {}
REFLECT(LongPressGesture) { FIELD(timeToPress); }

void LongPressGesture::OnHeld(double seconds) {
  if (reported_ || !isStill() || seconds < timeToPress) return;
  reported_ = true;
  Recognize();
}

REFLECT(TapGesture) {
  FIELD(numberOfTapsRequired);
  FIELD(timeLimit);
  FIELD(intervalLimit);
}

void TapGesture::OnTouchEnded(double seconds, bool cancelled) {
  if (cancelled || !isStill() || seconds >= timeLimit) {
    taps_ = 0;
    return;
  }
  // The interval runs from release to release. With two taps required and the default limits, a
  // second release 0.3 s after the first raises `taps_` to 2 and reports; the count then starts
  // again from 0, so a third quick tap counts as 1.
  const bool follows = Time::unscaledNow() - lastTapAt_ <= intervalLimit &&
                       Distance(screenPosition(), lastTapPosition_) <= kTapSpread * Input::dragThreshold();
  taps_ = follows ? taps_ + 1 : 1;
  lastTapAt_ = Time::unscaledNow();
  lastTapPosition_ = screenPosition();
  if (taps_ < numberOfTapsRequired) return;
  taps_ = 0;
  Recognize();
}

REFLECT(ScreenTransformGesture) {}

void ScreenTransformGesture::OnTouchBegan() {
  transforming_ = false;
  Rebase();
}

// Until the touch stops being still, the base stays where it began, so the first report covers the
// whole way: with a threshold of 8 pixels, moves to 5 and then 9 pixels report a delta of 9, not
// 4.
void ScreenTransformGesture::OnMoved() {
  transforming_ |= !isStill();
  if (!transforming_) return;
  const Vec2 span = Span();
  // Spans under one pixel give no usable direction or ratio, so rotation and scale stay neutral.
  // Otherwise a span going from 200 to 220 pixels gives a scale of 1.1.
  const bool spans = span.magnitude() >= 1 && baseSpan_.magnitude() >= 1;
  previousPosition_ = basePosition_;
  deltaRotation_ = spans ? SignedAngle(baseSpan_, span) : 0;
  deltaScale_ = spans ? span.magnitude() / baseSpan_.magnitude() : 1;
  Rebase();
  Recognize();
}

Vec2 ScreenTransformGesture::Span() const {
  return pointerCount() < 2 ? Vec2::zero : activePointers()[1].position - activePointers()[0].position;
}

// Also runs when a finger joins or leaves, as the centre jumps then and would otherwise be
// reported as a pan.
void ScreenTransformGesture::Rebase() {
  basePosition_ = screenPosition();
  baseSpan_ = Span();
}

}  // namespace tide
