#pragma once

#include "engine/input/pointer.h"

namespace tide {

/// One finger's dealings with the interface, from its press to its release. Positions are in screen pixels.
struct PointerEvent {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vec2 position;
  /// Since the previous event.
  Vec2 delta;
  Vec2 pressPosition;
  bool dragging = false;
  /// The graphic's object that is under the finger now.
  Handle<SceneObject> hitObject;
  /// The objects that took the press and the drag.
  Handle<SceneObject> pressedObject;
  Handle<SceneObject> draggedObject;
};

// A component takes part by implementing these. An event goes to the nearest object, from the one hit upwards,
// that has an enabled handler for it; there every such handler is called.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the finger is.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the release, unless the finger was dragged off the object, or an `IDragOwner` took the drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// These two go to every object that the finger comes onto or leaves, parents included.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Hears of each movement of a drag. That alone does not keep a list around it from scrolling.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Takes a drag for its own object, so that nothing above gets it.
class IDragOwner : public IDragHandler {
 public:
  /// Answering false leaves the drag to an owner further up.
  virtual bool WantsDrag(const PointerEvent& event) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

/// A drag ended over this object.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

/// The confirm key, for the selected control.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace tide
