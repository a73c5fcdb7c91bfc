/*
 * Lets content fill in the trigger's four events, and clears the listeners of all four together.
 */
#include "engine/ui/events/event_trigger.h"

namespace tide {

REFLECT(EventTrigger) {
  FIELD(onPointerDown);
  FIELD(onPointerUp);
  FIELD(onPointerClick);
  FIELD(onDrag);
}

void EventTrigger::Clear() {
  for (auto* event : {&onPointerDown, &onPointerUp, &onPointerClick, &onDrag}) event->Clear();
}

}  // namespace tide
