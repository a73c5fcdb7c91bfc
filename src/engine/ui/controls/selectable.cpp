/*
 * Reduces pointer, selection and interactable changes to one SelectionState and tints two graphics
 * to match. The handlers set independent flags and call ShowState, which derives the state anew
 * and starts a fade only if it differs from the one shown. Ending a press thus falls back to
 * whatever the other flags still say.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(ColorBlock) {
  FIELD(normalColor);
  FIELD(highlightedColor);
  FIELD(pressedColor);
  FIELD(selectedColor);
  FIELD(disabledColor);
  FIELD(fadeDuration);
}

Color ColorBlock::For(SelectionState state) const {
  // The order of the array must be that of the enumerators in SelectionState.
  return std::array{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor}[static_cast<int>(state)];
}

REFLECT(Selectable) {
  FIELD(targetGraphic);
  FIELD(captionGraphic);
  PROPERTY(interactable, SetInteractable);
  FIELD(colors_);
  METHOD(SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
  // Before waking only the value is stored; OnEnable later derives the look from it.
  if (!Assign(interactable_, interactable) || !hasWoken()) return;
  if (!interactable && EventSystem::selected() == this) EventSystem::SetSelected(nullptr);
  ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && object()->GetComponentsInParent<CanvasGroup>().All([](const Handle<CanvasGroup>& group) {
    // A disabled group has no say.
    return group->interactable || !group->enabled();
  });
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  Tint(colors_.For(shownState_), 0);
}

Handle<Image> Selectable::image() const { return targetGraphic.As<Image>(); }

SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: a control that is pressed, selected and hovered shows as pressed,
  // and one that isn't interactable shows as disabled whatever its flags.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() { EventSystem::SetSelected(this); }

void Selectable::OnSelect() {
  selected_ = true;
  ShowState();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  // Set before Select, so that a state derived during the selection is already the pressed one.
  pressed_ = true;
  Select();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // Doesn't ask Accepts, so a press also ends on a control that has stopped being interactable
  // since it began.
  if (event.button != PointerButton::Left) return;
  pressed_ = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState();
}

void Selectable::OnWake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Stored without comparing and shown at once, because OnDisable has put the tint back to white
  // and `shownState_` may be out of date.
  shownState_ = currentSelectionState();
  DoStateTransition(shownState_, true);
}

void Selectable::OnDisable() {
  // Cleared so that the control doesn't come back pressed, hovered or selected when it is enabled
  // again.
  pressed_ = hovered_ = selected_ = false;
  if (EventSystem::selected() == this) EventSystem::SetSelected(nullptr);
  Tint(Color::white, 0);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Tint(colors_.For(state), instant ? 0 : colors_.fadeDuration);
}

void Selectable::Tint(Color color, float duration) {
  for (const Handle<Graphic>& graphic : {targetGraphic, captionGraphic}) {
    if (graphic) graphic->CrossFadeColor(color, duration);
  }
}

bool Selectable::Accepts(const PointerEvent& event) const {
  return event.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable();
}

void Selectable::ShowState() {
  // The activity test comes first, so that `shownState_` doesn't take on a state that was never
  // shown.
  if (isActiveAndEnabled() && Assign(shownState_, currentSelectionState())) DoStateTransition(shownState_, false);
}

}  // namespace tide
