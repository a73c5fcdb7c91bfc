#pragma once

#include "engine/input/pointer.h"

namespace tide {

/// Which touches a recogniser follows: those that the interface left alone, or those that landed on the interface
/// at or below the recogniser's object.
ENUM(GestureArea, World, Interface);

/// Recognises one kind of gesture, on unscaled time. A touch lasts from its first finger down to its last one up.
class Gesture : public Component {
  REFLECTED(Gesture, Component)

 public:
  GestureArea area = GestureArea::World;
  AuthoredEvent<Gesture&> Recognized;

  /// The centre of the fingers, in pixels; after the touch, where it ended.
  Vec2 screenPosition() const { return position_; }
  const List<Pointer>& activePointers() const { return pointers_; }
  int pointerCount() const { return pointers_.count(); }
  /// Drops the touch in progress; nothing more is reported of it.
  void Cancel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnTouchBegan() {}
  /// A further finger came down, or one of several left.
  virtual void OnFingersChanged() {}
  virtual void OnMoved() {}
  virtual void OnHeld(double seconds) {}
  virtual void OnTouchEnded(double seconds, bool cancelled) {}
  /// Recognisers with a lower rank hear of a touch first.
  virtual int rank() const { return 0; }

  /// Whether the touch has been one finger that stayed where it landed.
  bool isStill() const { return still_; }
  void Recognize() { Recognized.SafeInvoke(*this); }

 private:
  friend class InputSystem;

  bool Accepts(const Pointer& pointer) const;
  void AddPointer(const Pointer& pointer);
  void MovePointers(const List<Pointer>& all);
  void RemovePointer(int id, bool cancelled);
  void Hold();
  Vec2 Centre() const;

  List<Pointer> pointers_;
  Vec2 position_;
  double beganAt_ = 0;
  bool still_ = false;
};

/// The first finger comes down.
class PressGesture : public Gesture {
  REFLECTED(PressGesture, Gesture)

 protected:
  void OnTouchBegan() override { Recognize(); }
};

/// The last finger leaves.
class ReleaseGesture : public Gesture {
  REFLECTED(ReleaseGesture, Gesture)

 protected:
  void OnTouchEnded(double, bool) override { Recognize(); }
};

/// One finger rests for `timeToPress`.
class LongPressGesture : public Gesture {
  REFLECTED(LongPressGesture, Gesture)

 public:
  float timeToPress = 0.5f;

 protected:
  void OnTouchBegan() override { reported_ = false; }
  void OnHeld(double seconds) override;

 private:
  bool reported_ = false;
};

/// Short touches at one spot. Reported after the release, and a single tap before a double one.
class TapGesture : public Gesture {
  REFLECTED(TapGesture, Gesture)

 public:
  int numberOfTapsRequired = 1;
  /// The longest that a finger may stay down, and the longest from one tap to the next.
  float timeLimit = 0.5f;
  float intervalLimit = 0.35f;

 protected:
  void OnTouchEnded(double seconds, bool cancelled) override;
  int rank() const override { return numberOfTapsRequired; }

 private:
  int taps_ = 0;
  double lastTapAt_ = 0;
  Vec2 lastTapPosition_;
};

/// Fingers move: a pan, and with two of them a pinch and a turn. Reported at most once a frame.
class ScreenTransformGesture : public Gesture {
  REFLECTED(ScreenTransformGesture, Gesture)

 public:
  /// These compare with the previous report.
  Vec2 previousScreenPosition() const { return previousPosition_; }
  Vec2 deltaPosition() const { return screenPosition() - previousPosition_; }
  /// In degrees, positive counter-clockwise.
  float deltaRotation() const { return deltaRotation_; }
  /// A factor: above 1 as the fingers spread.
  float deltaScale() const { return deltaScale_; }

 protected:
  void OnTouchBegan() override;
  void OnFingersChanged() override { Rebase(); }
  void OnMoved() override;

 private:
  Vec2 Span() const;
  void Rebase();

  bool transforming_ = false;
  Vec2 basePosition_;
  Vec2 baseSpan_;
  Vec2 previousPosition_;
  float deltaRotation_ = 0;
  float deltaScale_ = 1;
};

}  // namespace tide
