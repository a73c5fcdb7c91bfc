#pragma once

#include "engine/input/input.h"

namespace tide {

class Gesture;

/// The state behind `Input`: queues what is fed in, and hands it out once a frame.
class InputSystem : public System {
 public:
  struct Signal {
    enum class Kind { Press, PressWorld, Move, Release, CancelAll, Wheel, Back, Submit, Text };
    Kind kind;
    int id = 0;
    Vec2 position;
    PointerButton button = PointerButton::Left;
    float notches = 0;
    std::string text = {};
  };

  void OnPhase(Phase phase) override;

  void AddGesture(Handle<Gesture> gesture) { gestures_.Add(gesture); }
  void RemoveGesture(Handle<Gesture> gesture) { gestures_.Remove(gesture); }
  void SetGesturesEnabled(bool enabled);
  bool gesturesEnabled() const { return gesturesEnabled_; }
  Handle<SceneObject> HitTest(Vec2 position) const;

  List<Signal> queue;
  List<Pointer> pointers;
  List<Handle<TouchLayer>> layers;
  Handle<ITouchSurface> surface;
  Event<const Pointer&> PointerReleased;
  Event<> BackPressed;
  Event<const std::string&> TextTyped;

 private:
  void Deliver(const Signal& signal);
  void Press(const Signal& signal);
  void Move(int id, Vec2 position);
  void Release(int id, bool cancelled);
  void ReportMovement();
  int IndexOf(int id) const;
  template <class Visit>
  void ForEachGesture(Visit visit);

  List<Handle<Gesture>> gestures_;
  bool gesturesEnabled_ = true;
  /// Gestures hear of all of a frame's movement together, so that two fingers move as one.
  bool moved_ = false;
};

}  // namespace tide
