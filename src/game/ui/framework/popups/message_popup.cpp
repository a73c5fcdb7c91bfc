/*
 * Fills a dialog from its info and gives one with nothing to show a path of its own.
 * `UpdatePopupUI` switches the content on, and `UpdateUI` may switch it off again; `Show` and
 * `Hide` check that state to choose between the base class's way and a plain delay. The button row
 * asks for its icons, words and colours through getters that read the current `popupInfo`. A
 * timeout and a button click both close the dialog through the manager.
 */
#include "game/ui/framework/popups/message_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "game/core/components/ui_content_size_control.h"
#include "game/ui/framework/controls/delay_activate_button.h"
#include "game/ui/framework/popups/popup_button_cell.h"
#include "game/ui/framework/text/inline_emoji_text.h"

namespace tide {

namespace {

constexpr float kMinHeight = 200;
constexpr float kMinHeightWithIcon = 400;

}  // namespace

REFLECT(MessagePopup) {
  FIELD(titleText);
  FIELD(titleFrame);
  FIELD(messageText);
  FIELD(iconImage);
  FIELD(uIContentSizeControl);
  FIELD(popupButtonCellContainer);
}

bool MessagePopup::TapBgToClose() const { return bgCloseButton && bgCloseButton->interactable(); }

void MessagePopup::SetTapBgToClose(bool closes) {
  if (bgCloseButton) bgCloseButton->SetInteractable(closes);
}

MessagePopupInfo::MessageButtonInfo MessagePopup::ButtonAt(int index) const {
  // `popupInfo` must be a `MessagePopupInfo` and the index must lie within its actions; neither is
  // checked. The answer is a copy.
  return popupInfo.As<MessagePopupInfo>()->buttonActions[index];
}

void MessagePopup::AddListener() {
  if (const Handle<PopupButtonCellContainer> row = popupButtonCellContainer) {
    const Handle<MessagePopup> self = this;
    // The info is looked up at each call, so a later `popupInfo` is picked up without wiring the
    // row again.
    row->iconSpriteGetter = [self](int index) { return self->ButtonAt(index).icon; };
    row->buttonTextGetter = [self](int index) { return self->ButtonAt(index).desc; };
    row->buttonColorTypeGetter = [self](int index) { return self->ButtonAt(index).colorType; };
    row->CellButtonClicked.Add(this, &MessagePopup::PopupButtonCellContainer_OnCellButtonClicked);
  }
  Super::AddListener();
}

void MessagePopup::RemoveListener() {
  if (const Handle<PopupButtonCellContainer> row = popupButtonCellContainer) {
    row->iconSpriteGetter = nullptr;
    row->buttonTextGetter = nullptr;
    row->buttonColorTypeGetter = nullptr;
    row->CellButtonClicked.Remove(this, &MessagePopup::PopupButtonCellContainer_OnCellButtonClicked);
  }
  Super::RemoveListener();
}

void MessagePopup::UpdatePopupUI(Ref<PopupInfo> info) {
  const Ref<MessagePopupInfo> message = info.As<MessagePopupInfo>();
  // Must come before `UpdateUI`, which switches the content off for an empty message; the other
  // way round an empty box would appear.
  animationContent->SetActive(true);
  SetTapBgToClose(message->tapBgToClose);
  UpdateUI(message->title, message->message, message->icon);
  SetButtonActions(message->buttonActions);
}

void MessagePopup::UpdateUI(const std::string& title, const std::string& message, Ref<Sprite> icon) {
  if (uIContentSizeControl) {
    // Applies only to templates with a size control. A dialog without one keeps its content active
    // even when it is empty.
    if (!icon && title.empty() && message.empty()) return animationContent->SetActive(false);
    FitBox(icon != nullptr);
  }
  if (titleFrame) titleFrame->SetActive(!title.empty());
  if (titleText) titleText->SetText(title);
  if (messageText) {
    messageText->SetText(message);
    if (const Handle<InlineEmojiText> symbols = messageText->GetComponent<InlineEmojiText>()) symbols->ShowEmoji();
  }
  if (iconImage) iconImage->SetSprite(icon);
}

void MessagePopup::FitBox(bool hasIcon) {
  // The box is at least 400 high with an icon and 200 without, and the text gets the same minimum.
  const float height = hasIcon ? kMinHeightWithIcon : kMinHeight;
  if (iconImage) iconImage->object()->SetActive(hasIcon);
  uIContentSizeControl->minSize.y = height;
  if (!messageText) return;
  messageText->AddOrGetComponent<LayoutElement>()->SetMinHeight(height);
  messageText->SetAlignment(TextAnchor::MiddleCenter);
}

void MessagePopup::SetButtonActions(const MessagePopupInfo::Buttons& actions) {
  const Handle<PopupButtonCellContainer> row = popupButtonCellContainer;
  if (!row) return;
  if (actions.empty()) {
    // Preset cells belong to the template, so a row that uses them stays even without actions.
    if (!row->usePresetCells) row->object()->SetActive(false);
    return;
  }
  row->object()->SetActive(true);
  row->numberOfCell = actions.count();
  // A dialog whose template holds its buttons back for a moment counts them down as it fills; a countdown of the
  // buttons it had before would bring back their old words.
  const auto countdowns = [&row] {
    return row->cells().Select([](Handle<SceneObject> cell) { return cell->GetComponent<DelayActivateButton>(); });
  };
  for (const Handle<DelayActivateButton>& wait : countdowns()) {
    if (wait) wait->Stop();
  }
  row->ReloadCell();
  // The cells are collected anew, since reloading may have changed them. Only buttons whose own
  // object is active start to wait.
  for (const Handle<DelayActivateButton>& wait : countdowns()) {
    if (wait && wait->object()->activeSelf()) wait->StartDelay();
  }
}

void MessagePopup::PopupButtonCellContainer_OnCellButtonClicked(int cellIdx, int) {
  clickedButtonCellIndex_ = cellIdx;
  // Taken before the popup hides, so the action can still run if hiding changes `popupInfo`.
  const MessagePopupInfo::MessageButtonInfo button = ButtonAt(cellIdx);
  if (button.hidePopupOnClick) HideThroughManager();
  button.action();
}

void MessagePopup::Show() {
  if (animationContent->activeSelf()) return Super::Show();
  // With the content inactive, the steps that finish the showing run after a delay instead of
  // through the base class.
  EndAfterDelay({this, &MessagePopup::FinishShowingEmpty});
}

void MessagePopup::FinishShowingEmpty() {
  SetVisibility(true);
  HandlePopupInfo(popupInfo);
  OnPopupAnimationEnded();
}

void MessagePopup::Hide() {
  // Comes first, so that a dialog closed by other means is not hidden again by its timeout, and
  // that timeout's callback does not run.
  StopTimeoutCountdown();
  if (animationContent->activeSelf()) return Super::Hide();
  ReleaseShowing();
  EndAfterDelay({this, &MessagePopup::FinishHidingEmpty});
}

void MessagePopup::FinishHidingEmpty() {
  close_ = true;
  OnPopupAnimationEnded();
}

void MessagePopup::StartTimeoutCountdown(float timeout, Action<> timeoutCallback) {
  // One countdown at a time: a new one replaces the old, whose callback is dropped.
  StopTimeoutCountdown();
  timeoutCountdown_ = StartRoutine(CountDown(timeout, timeoutCallback));
}

Routine MessagePopup::CountDown(float timeout, Action<> timeoutCallback) {
  co_await WaitRealSeconds(timeout);
  // This routine's own handle is let go before hiding. `Hide` stops the stored countdown, which
  // would otherwise be the routine that is still running and has yet to call back.
  timeoutCountdown_ = {};
  HideThroughManager();
  timeoutCallback.SafeInvoke();
}

}  // namespace tide
