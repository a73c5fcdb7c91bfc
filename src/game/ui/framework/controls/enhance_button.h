#pragma once

#include "engine/ui/controls/button.h"

namespace tide {

using ButtonStateEvent = AuthoredEvent<int>;

/// The game's button, which also reports presses, holds, double clicks and drags while it is interactable.
class EnhanceButton : public Button, public IDragHandler {
  REFLECTED(EnhanceButton, Button)

 public:
  float alphaHitTestMinimumThreshold = 1;
  float timeToHold = 1;
  bool enableOnHoldEvent = true;
  float timeToDoubleClick = 0.5f;
  /// In pixels, summed since the press.
  float dragThreshold = 10;
  List<Handle<Image>> excludeImagesFromColorChange;

  AuthoredEvent<> onPress;
  /// Twice after a hold.
  AuthoredEvent<> onRelease;
  /// A press that raised it ends without a click.
  AuthoredEvent<> onHold;
  /// In place of the second click.
  AuthoredEvent<> onDoubleClick;
  AuthoredEvent<> onDrag;
  AuthoredEvent<> onDragEnter;
  AuthoredEvent<> onDragExit;
  /// With the number of the new `SelectionState`; also while it is not interactable.
  ButtonStateEvent onStateTransition;

  /// With a `UIButtonTweener` it also switches that, and tints the images at and below the button.
  void SetButtonEnabled(bool enabled);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { Raise(onDragEnter); }
  void OnPointerExit(const PointerEvent&) override { Raise(onDragExit); }
  void OnDrag(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnWake() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  bool isLive() const { return isActiveAndEnabled() && IsInteractable(); }
  void Raise(const AuthoredEvent<>& event) const;
  Routine TimeHold();
  Routine FinishSubmit();

  double previousClicktime_ = -1;
  bool released_ = true;
  bool holdEventInvoked_ = false;
  float dragDelta_ = 0;
  RoutineHandle holdTimer_;
};

/// Tags a button.
class ButtonData : public Component {
  REFLECTED(ButtonData, Component)

 public:
  std::string id;
};

}  // namespace tide
