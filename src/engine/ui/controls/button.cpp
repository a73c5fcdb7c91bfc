/*
 * Invokes one event for both an accepted click and a submit while interactable.
 */
#include "engine/ui/controls/button.h"

namespace tide {

REFLECT(Button) { FIELD(onClick); }

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick.Invoke();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace tide
