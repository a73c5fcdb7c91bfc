/*
 * Turns pointer and submit events into press, release, hold, click, double click and drag events.
 * OnPointerDown clears the state of the press and starts the hold timer; the timer, the drag and
 * the click then work together through released_, dragDelta_ and holdEventInvoked_. Most events go
 * through Raise, which drops them while the button is inactive or not interactable.
 */
#include "game/ui/framework/controls/enhance_button.h"

#include "engine/ui/graphics/image.h"
#include "game/ui/framework/tweens/ui_button_tweener.h"

namespace tide {

REFLECT(EnhanceButton) {
  FIELD(alphaHitTestMinimumThreshold);
  FIELD(timeToHold);
  FIELD(enableOnHoldEvent);
  FIELD(timeToDoubleClick);
  FIELD(dragThreshold);
  FIELD(excludeImagesFromColorChange);
  FIELD(onPress);
  FIELD(onRelease);
  FIELD(onHold);
  FIELD(onDoubleClick);
  FIELD(onDrag);
  FIELD(onDragEnter);
  FIELD(onDragExit);
  FIELD(onStateTransition);
  METHOD(SetButtonEnabled);
}

void EnhanceButton::OnWake() {
  Super::OnWake();
  if (image()) image()->alphaHitTestMinimumThreshold = alphaHitTestMinimumThreshold;
}

void EnhanceButton::Raise(const AuthoredEvent<>& event) const {
  if (isLive()) event.Invoke();
}

void EnhanceButton::OnPointerDown(const PointerEvent& event) {
  Super::OnPointerDown(event);
  dragDelta_ = 0;
  released_ = false;
  holdEventInvoked_ = false;
  Raise(onPress);
  // A timer from the press before may not have seen its release yet. With released_ false again it
  // would run on and raise the hold too early.
  holdTimer_.Stop();
  if (enableOnHoldEvent) holdTimer_ = StartRoutine(TimeHold());
}

Routine EnhanceButton::TimeHold() {
  // Ends without a hold on release, or once the pointer has moved dragThreshold. Unscaled time
  // keeps it independent of the game's time scale.
  for (float pressingTime = 0; !released_ && dragDelta_ < dragThreshold; co_await NextFrame()) {
    if (pressingTime >= timeToHold) {
      holdEventInvoked_ = true;
      Raise(onHold);
      break;
    }
    pressingTime += Time::unscaledDelta();
  }
}

void EnhanceButton::OnPointerUp(const PointerEvent& event) {
  Super::OnPointerUp(event);
  released_ = true;
  Raise(onRelease);
}

void EnhanceButton::OnPointerClick(const PointerEvent& event) {
  // The hold has used up this press, so it ends as a release and not as a click.
  if (holdEventInvoked_) return OnPointerUp(event);
  if (event.button != PointerButton::Left) return;
  released_ = true;
  const bool isSingle = Time::unscaledNow() - previousClicktime_ > timeToDoubleClick;
  // -1 makes the next click a single one. With 0.5 seconds allowed, clicks at 10.0, 10.3 and 10.5
  // raise onClick, onDoubleClick and onClick.
  previousClicktime_ = isSingle ? Time::unscaledNow() : -1;
  Raise(isSingle ? onClick : onDoubleClick);
}

void EnhanceButton::OnDrag(const PointerEvent& event) {
  // Adds up path length, not distance: 6 pixels out and 6 back make 12, which passes a threshold
  // of 10.
  dragDelta_ += event.delta.magnitude();
  if (dragDelta_ > dragThreshold) Raise(onDrag);
}

void EnhanceButton::OnSubmit() {
  if (holdEventInvoked_) return;
  Raise(onClick);
  // A click listener may have disabled the button, which must then not show the pressed look.
  if (!isLive()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(FinishSubmit());
}

Routine EnhanceButton::FinishSubmit() {
  co_await WaitRealSeconds(colors().fadeDuration);
  DoStateTransition(currentSelectionState(), false);
}

void EnhanceButton::DoStateTransition(SelectionState state, bool instant) {
  onStateTransition.Invoke(static_cast<int>(state));
  Super::DoStateTransition(state, instant);
}

void EnhanceButton::SetButtonEnabled(bool enabled) {
  SetInteractable(enabled);
  const Handle<UIButtonTweener> tweener = GetComponent<UIButtonTweener>();
  if (!tweener) return;
  tweener->SetEnabled(enabled);
  // The button's own image is skipped below, as are the excluded ones. Without a target graphic,
  // the image on its object counts as its own.
  const Handle<Image> own = targetGraphic ? image() : GetComponent<Image>();
  for (Handle<Image> part : GetComponentsInChildren<Image>()) {
    if (part == own || excludeImagesFromColorChange.Contains(part)) continue;
    part->SetColor(enabled ? colors().normalColor : colors().disabledColor);
  }
}

REFLECT(ButtonData) { FIELD(id); }

}  // namespace tide
