/*
 * Plays scripted dialogue: splits the messages into pages, types each page out or shows it whole,
 * and runs a callback after the last. A tap completes a page that is still being typed; a tap on a
 * finished page turns it only once the opening hold is over. The hold ends by time or by number of
 * taps, and OnEnable leaves it out if a bubble closed less than a second before. That closing time
 * and the last avatar's side live in run state shared by the bubbles.
 */
#include "game/ui/stage/cut_scene_dialog_bubble.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/ui/framework/bubbles/actor_avatar_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/dialog_bubble_panel.h"

namespace tide {

namespace {

/// Shared by all bubbles, also across stages.
struct LastDialogue {
  float previousDialogDismissTime = 0;
  AvatarPosition previousAvatarPosition = AvatarPosition::DEFAULT;
};

// Returns a reference into the player's save data, so the toggle button writes the option straight
// there.
bool& disableDialogTextScrolling() {
  return PlayerSaveManager::Instance()->playerSave()->gameOptionsData.disableDialogTextScrolling;
}

float StageTime() { return StageDataManager::Instance()->ElapsedUnscaledRealTime(); }

}  // namespace

REFLECT(CutSceneDialogBubble) {
  FIELD(avatar);
  FIELD(nextSymbol);
  FIELD(enableNextButtonTime);
  FIELD(enableNextButtonClickCount);
  FIELD(disableTextScrollingBtn);
}

void CutSceneDialogBubble::OnWake() {
  disableTextScrollingBtn->onClick.Add(this, &Self::HandleDisableTextScrollingButton);
  if (nextSymbol) nextSymbolGraphic_ = nextSymbol->GetComponent<Graphic>();
  UpdateSkipButton();
}

// These two leave out the base's, whose tap would close the bubble.
void CutSceneDialogBubble::OnEnable() {
  // Counts taps on finished pages over one showing of the bubble. A new dialogue in a bubble that
  // stays open does not reset it.
  clickCount_ = 0;
  button->onClick.Add(this, &Self::HandleOnClickButton);
  // If the last bubble closed at 10 s, one opened at 10.5 s can turn pages at once, and one opened
  // at 11 s starts the hold.
  if (StageTime() - RunState<LastDialogue>().previousDialogDismissTime >= 1) return enableNextButton_.StartRoutine();
  enableNextButton_.StopRoutine();
  SetNextButtonEnabled(true);
}

void CutSceneDialogBubble::OnDisable() {
  // On teardown the stage manager or the button may already be gone, so both are checked.
  if (StageDataManager::Exists()) RunState<LastDialogue>().previousDialogDismissTime = StageTime();
  if (button) button->onClick.Remove(this, &Self::HandleOnClickButton);
}

Routine CutSceneDialogBubble::EnableNextButtonLater() {
  co_await WaitRealSeconds(enableNextButtonTime);
  SetNextButtonEnabled(true);
}

void CutSceneDialogBubble::SetNextButtonEnabled(bool enabled) {
  nextButtonEnabled_ = enabled;
  // The next-page mark is faint while a tap would not yet turn the page.
  if (nextSymbolGraphic_) nextSymbolGraphic_->CrossFadeAlpha(enabled ? 1 : kNotYetReadyAlpha, 0);
}

void CutSceneDialogBubble::Initialize() {
  msgData_.clear();
  currentMsgIndex_ = 0;
  // A hold already running is not stopped here and will enable the button again when its time is
  // up.
  SetNextButtonEnabled(false);
  displayText_.StopRoutine();
}

void CutSceneDialogBubble::SetDialogData(const DialogActionParams& parameters, Action<> endCallback,
                                         bool disableOnFinish) {
  Initialize();
  // A bubble shown again at once has no hold running, and going on would wait for the third tap alone, leaving the
  // first two taps on a finished page unanswered for good: it is held for the usual short while instead.
  if (object()->activeInHierarchy() && !enableNextButton_.running() && clickCount_ <= enableNextButtonClickCount) {
    enableNextButton_.StartRoutine();
  }
  // Runs the earlier dialogue's callback before finishCallback_ is overwritten below, so it is not
  // lost.
  EndDialogue();
  disableOnFinish_ = disableOnFinish;
  // One key may give several pages: the text is split at a written backslash followed by r, not at
  // a carriage return.
  for (const std::string& key : parameters.msg) msgData_.AddRange(Split(LocalizationManager::Localize(key), "\\r"));
  if (msgData_.empty()) return endCallback();
  if (parameters.avatar) ShowAvatar(parameters);
  // NextMsg steps forward before it reads, so this makes it open page 0.
  currentMsgIndex_ = -1;
  finishCallback_ = endCallback;
  NextMsg();
}

// The callback is taken out before it runs, so it runs once, and a dialogue it starts can store
// its own.
void CutSceneDialogBubble::EndDialogue() { std::exchange(finishCallback_, nullptr).SafeInvoke(); }

void CutSceneDialogBubble::ShowAvatar(const DialogActionParams& parameters) {
  const DialogActionParams::AvatarData& speaker = *parameters.avatar;
  avatar->SetAvatarSp(UIResourceManager::Instance()->GetPlayerIcon(speaker.icon));
  avatar->SetBGColor(speaker.color);
  AvatarPosition& side = RunState<LastDialogue>().previousAvatarPosition;
  // A speaker without a set side goes opposite the previous one. Before any avatar has been shown
  // the stored side is DEFAULT, which gives LEFT.
  const AvatarPosition opposite = side == AvatarPosition::LEFT ? AvatarPosition::RIGHT : AvatarPosition::LEFT;
  side = speaker.position == AvatarPosition::DEFAULT ? opposite : speaker.position;
  avatar->SetPos(side);
}

void CutSceneDialogBubble::NextMsg() {
  // With three pages the index runs 0, 1, 2; the next call reaches 3, finds no page and ends the
  // dialogue.
  if (msgData_.HasIndex(++currentMsgIndex_)) {
    nextSymbol->SetActive(msgData_.HasIndex(currentMsgIndex_ + 1));
    fullText = msgData_[currentMsgIndex_];
    return disableDialogTextScrolling() ? FinishText() : displayText_.StartRoutine();
  }
  EndDialogue();
  // The callback may have begun the next dialogue in this bubble.
  if (disableOnFinish_ && !msgData_.HasIndex(currentMsgIndex_)) {
    UIPanelManager::Instance()->GetPanel<DialogBubblePanel>()->HideBubble();
  }
}

void CutSceneDialogBubble::FinishText() {
  displayTextFinished = true;
  // Typing stops before the full text is set, or its next step could overwrite it.
  displayText_.StopRoutine();
  SetMsg(fullText);
}

void CutSceneDialogBubble::HandleOnClickButton() {
  if (!displayTextFinished) return FinishText();
  // With a limit of 2, the first two taps on finished pages get a shake, and the third enables the
  // button and turns the page in the same call.
  if (++clickCount_ > enableNextButtonClickCount) SetNextButtonEnabled(true);
  if (nextButtonEnabled_) return NextMsg();
  ShowNotYetReady();
}

void CutSceneDialogBubble::ShowNotYetReady() {
  // The page stays, but the tap was seen: the page gives a small shake.
  const Handle<SceneObject> page = msgText ? msgText->object()->parent() : nullptr;
  // A shake in progress is left to finish, so quick taps do not pile up on the page's scale.
  if (!page || Tweens::IsTweening(page)) return;
  Tweens::PunchScale(page, Vec3(kNotYetReadyPunch, kNotYetReadyPunch, 0), kNotYetReadyTime, 10, 0.5f)
      .SetUnscaled()
      .SetTarget(page);
}

void CutSceneDialogBubble::HandleDisableTextScrollingButton() {
  disableDialogTextScrolling() = !disableDialogTextScrolling();
  // Completes the current page whichever way the option was switched; typing turned back on shows
  // from the next page.
  FinishText();
  UpdateSkipButton();
}

void CutSceneDialogBubble::UpdateSkipButton() {
  disableTextScrollingBtn->GetComponentInChildren<SpriteSwitch>()->Switch(disableDialogTextScrolling());
}

}  // namespace tide
