#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "game/survival/clock/stage_pause.h"

namespace tide {

class Button;
class Canvas;

/// The base of what a popup is filled from. Made with `MakeRef`.
class PopupInfo : public Object {
 public:
  /// A popup without a usable close button then also swallows the back key.
  bool hideBackButton = true;
  /// Once it has finished hiding.
  Action<> onPopupHide;
  /// When the player closes it by its back or background button; not by the back key.
  Action<> onClose;
};

/// A component below a popup that is told when the popup has finished showing or hiding.
class IPopupEventListener {
 public:
  virtual ~IPopupEventListener() = default;
  virtual void OnPopupShow() = 0;
  virtual void OnPopupHide() = 0;
};

using PopupAwaiter = Future<>;

/// A dialog above the panels, opened and closed by the `PopupManager`. Overrides call `Super`'s.
class UIPopup : public Component {
  REFLECTED(UIPopup, Component)

 public:
  /// What the open and close animations scale.
  Handle<SceneObject> animationContent;
  Handle<Button> backButton;
  Handle<Button> bgCloseButton;
  bool PauseGameOnPopup = true;
  bool destoryOnHide = true;
  /// Without it, showing and hiding end after a plain delay.
  bool playAnimation = false;
  /// While it is open, a still picture stands in for the scene.
  bool captureBG = true;
  bool CanCloseByBackButton = true;

  Ref<PopupInfo> popupInfo;
  /// Each is cleared once it has run.
  Event<> onPopupShow;
  Event<> onPopupHide;
  Event<> onClickBack;

  Handle<Canvas> PopupCanvas() const;
  /// Whether its canvas is on.
  bool Visibility() const;
  void SetVisibility(bool visible);

  /// Also refills a popup that is open.
  virtual void HandlePopupInfo(Ref<PopupInfo> info);
  virtual void Show();
  virtual void Hide();
  virtual void OnPopupAnimationEnded();
  virtual void CloseButtonOnClick();
  /// Answers whether the back key was used.
  virtual bool HandleBackButtonClose();
  /// Asks the manager to hide it.
  void HideThroughManager();

  void OnPopupShow(const Action<>& callback) { onPopupShow.Add(callback); }
  void OnPopupHide(const Action<>& callback) { onPopupHide.Add(callback); }
  void OnClickBack(const Action<>& callback) { onClickBack.Add(callback); }
  void NotifyPopupShow();
  void NotifyPopupHide();
  /// Done once the popup has finished hiding, at once if it is hidden; cancelled if it ends with its scene.
  PopupAwaiter GetAwaiter();

 protected:
  static constexpr float kPlainDelay = 0.1f;

  void OnTeardown() override;

  /// Wire the controls for as long as the popup is shown.
  virtual void AddListener();
  virtual void RemoveListener();
  virtual void UpdatePopupUI(Ref<PopupInfo> /*info*/) {}
  virtual void HandleOnVisibilityChanged() {}

  /// Gives up the listeners and the pause that `Show` took.
  void ReleaseShowing();
  /// Ends a showing or hiding without animation, in place of any end that is pending.
  void EndAfterDelay(const Action<>& end);

  bool listenerAdded_ = false;
  /// The running animation is a closing one.
  bool close_ = false;
  StagePause pause_;

 private:
  void TakePause();
  void Animate(bool opening);
  void FinishHiding();

  mutable Handle<Canvas> popupCanvas_;
  Tween animationEnd_;
  std::optional<PopupAwaiter> awaiter_;
};

/// `co_await popup` goes on once it has hidden; at once for none.
template <std::derived_from<UIPopup> T>
PopupAwaiter operator co_await(Handle<T> popup) {
  return popup ? popup->GetAwaiter() : PopupAwaiter::Completed();
}

}  // namespace tide
