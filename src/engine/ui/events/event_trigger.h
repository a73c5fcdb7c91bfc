#pragma once

#include "engine/ui/events/pointer_event.h"

namespace tide {

/// Offers the pointer events of its object to content and to other code. It takes presses, but only listens to drags.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
  REFLECTED(EventTrigger, Component)

 public:
  AuthoredEvent<const PointerEvent&> onPointerDown;
  AuthoredEvent<const PointerEvent&> onPointerUp;
  AuthoredEvent<const PointerEvent&> onPointerClick;
  AuthoredEvent<const PointerEvent&> onDrag;

  /// Removes the listeners that code added.
  void Clear();

  void OnPointerDown(const PointerEvent& event) override { onPointerDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
};

}  // namespace tide
