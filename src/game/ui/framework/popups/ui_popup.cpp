/*
 * Takes a popup from showing to hidden. `Show` wires the buttons, takes the pause, turns the
 * canvas on and fills the content, then starts an opening tween or a plain delay. `Hide` gives up
 * the listeners and the pause at once and starts the closing counterpart. Both end in
 * `OnPopupAnimationEnded`, where `close_` decides between announcing the popup and finishing the
 * hide. Clicks and the back key go through the `PopupManager` instead of calling `Hide`
 * themselves.
 */
#include "game/ui/framework/popups/ui_popup.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {

namespace {

constexpr float kAutoSaveAfterSeconds = 10;

// No manager or no current stage means there is nothing to pause. `TakePause` then skips the
// auto-save too, as it does on a RecruitIsland stage.
bool StageCanPause() {
  const Handle<StageStateManager> stages = StageStateManager::Instance();
  return stages && stages->currentStage && stages->currentStage->type != StageType::RecruitIsland;
}

void AutoSaveIfStale() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (!stage || !stage->GetStageData()) return;
  // The limit itself is not enough: 10 seconds after the last save nothing happens, 10.5 seconds
  // after it the stage is saved.
  if (stage->ElapsedRealTime() - stage->GetStageData()->lastSaveTime > kAutoSaveAfterSeconds) {
    StageSaveManager::Instance()->AutoSave();
  }
}

bool CanBeClicked(Handle<Button> button) {
  return button && button->object()->activeInHierarchy() && button->interactable();
}

// An exception is logged for its listener alone, so the remaining listeners and the caller's next
// steps still run.
void Notify(const UIPopup& popup, void (IPopupEventListener::*method)(), std::string_view faultPrefix) {
  for (Handle<IPopupEventListener> listener : popup.GetComponentsInChildren<IPopupEventListener>()) {
    try {
      ((*listener).*method)();
    } catch (const std::exception& error) {
      Log::Error("{}{}", faultPrefix, error.what());
    }
  }
}

// Empties the event before invoking it, so a callback added during the run is kept for the next
// time.
void RunOnce(Event<>& callbacks) { std::exchange(callbacks, {}).SafeInvoke(); }

}  // namespace

REFLECT(UIPopup) {
  FIELD(animationContent);
  FIELD(backButton);
  FIELD(bgCloseButton);
  FIELD(PauseGameOnPopup);
  FIELD(destoryOnHide);
  FIELD(playAnimation);
  FIELD(captureBG);
  FIELD(CanCloseByBackButton);
  METHOD(CloseButtonOnClick);
  METHOD(HideThroughManager);
}

Handle<Canvas> UIPopup::PopupCanvas() const {
  if (!popupCanvas_) popupCanvas_ = GetComponent<Canvas>();
  return popupCanvas_;
}

bool UIPopup::Visibility() const { return PopupCanvas()->enabled(); }

void UIPopup::SetVisibility(bool visible) {
  if (Visibility() == visible) return;
  PopupCanvas()->SetEnabled(visible);
  HandleOnVisibilityChanged();
}

void UIPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  close_ = false;
  popupInfo = info;
  // Without an info the back button stays as it is.
  if (info && backButton) backButton->object()->SetActive(!info->hideBackButton);
  UpdatePopupUI(info);
}

void UIPopup::Show() {
  // A second `Show` with no `Hide` between them would otherwise add the click handlers twice.
  if (listenerAdded_) RemoveListener();
  AddListener();
  if (PauseGameOnPopup) TakePause();
  close_ = false;
  SetVisibility(true);
  HandlePopupInfo(popupInfo);
  Animate(true);
}

void UIPopup::Hide() {
  ReleaseShowing();
  close_ = true;
  Animate(false);
}

void UIPopup::TakePause() {
  // `held()` keeps a repeated `Show` from taking a second pause, since `ReleaseShowing` releases
  // just once.
  if (pause_.held() || !StageCanPause()) return;
  pause_.Take();
  AutoSaveIfStale();
}

void UIPopup::ReleaseShowing() {
  if (listenerAdded_) RemoveListener();
  pause_.Release();
}

void UIPopup::Animate(bool opening) {
  const Action<> end(this, &UIPopup::OnPopupAnimationEnded);
  if (!playAnimation) return EndAfterDelay(end);
  animationEnd_.Kill();
  const Tween animation = opening ? UITweenUtils::CreatePanelOpenTween(animationContent, end)
                                  : UITweenUtils::CreatePanelCloseTween(animationContent, end);
  if (animation) animationEnd_ = animation;
}

void UIPopup::EndAfterDelay(const Action<>& end) {
  animationEnd_.Kill();
  animationEnd_ = UITweenUtils::DelayedCall(kPlainDelay, end);
}

void UIPopup::OnPopupAnimationEnded() {
  if (close_) return FinishHiding();
  NotifyPopupShow();
  RunOnce(onPopupShow);
}

void UIPopup::FinishHiding() {
  // A callback may show this popup again, with another info.
  const Ref<PopupInfo> info = popupInfo;
  // Taken out before any callback runs: one that shows the popup again and awaits it gets a new
  // future, and this hide completes only the old one.
  const std::optional<PopupAwaiter> awaiter = std::exchange(awaiter_, std::nullopt);
  // The canvas goes off first, so listeners and callbacks already find the popup hidden.
  SetVisibility(false);
  NotifyPopupHide();
  RunOnce(onPopupHide);
  if (awaiter) awaiter->Complete();
  if (info) info->onPopupHide.SafeInvoke();
  if (destoryOnHide) Destroy(object());
}

void UIPopup::NotifyPopupShow() { Notify(*this, &IPopupEventListener::OnPopupShow, "OnPopupShow error: "); }
void UIPopup::NotifyPopupHide() { Notify(*this, &IPopupEventListener::OnPopupHide, "OnPopupHide error: "); }

PopupAwaiter UIPopup::GetAwaiter() {
  if (close_ && !Visibility()) return PopupAwaiter::Completed();
  if (!Visibility() && !animationEnd_) return PopupAwaiter::Completed();
  // Everyone who waits for the same hide gets a copy of one future, which `FinishHiding`
  // completes.
  if (!awaiter_) awaiter_.emplace();
  return *awaiter_;
}

void UIPopup::OnTeardown() {
  // `FinishHiding` empties `awaiter_` before it destroys the object, so a hide that has finished
  // is not cancelled here.
  if (awaiter_) awaiter_->Cancel();
}

void UIPopup::AddListener() {
  for (Handle<Button> button : {backButton, bgCloseButton}) {
    if (button) button->onClick.Add(this, &UIPopup::CloseButtonOnClick);
  }
  listenerAdded_ = true;
}

void UIPopup::RemoveListener() {
  onClickBack.Clear();
  for (Handle<Button> button : {backButton, bgCloseButton}) {
    if (button) button->onClick.Remove(this, &UIPopup::CloseButtonOnClick);
  }
  listenerAdded_ = false;
}

void UIPopup::HideThroughManager() { PopupManager::Instance()->HidePopup(this); }

void UIPopup::CloseButtonOnClick() {
  // Callbacks and info are taken before the hide, because `RemoveListener` clears `onClickBack`
  // and a hide callback may set another info.
  const Event<> callbacks = std::exchange(onClickBack, {});
  const Ref<PopupInfo> info = popupInfo;
  HideThroughManager();
  callbacks.SafeInvoke();
  if (info) info->onClose.SafeInvoke();
}

bool UIPopup::HandleBackButtonClose() {
  if (CanBeClicked(backButton) || CanBeClicked(bgCloseButton)) {
    HideThroughManager();
    return true;
  }
  // With no clickable close button, true means that the key is used up while the popup stays open.
  // False leaves the key to the caller.
  return (popupInfo && popupInfo->hideBackButton) || !CanCloseByBackButton;
}

}  // namespace tide
