#pragma once

#include "game/core/routine_helpers.h"
#include "game/ui/framework/bubbles/ui_bubble.h"

namespace tide {

class ActorAvatarCell;
class Graphic;
class DialogActionParams;

/// Shows a stage's scripted dialogue, a page at a time. A stray tap cannot turn a page that has just opened.
class CutSceneDialogBubble : public TextBubble {
  REFLECTED(CutSceneDialogBubble, TextBubble)

 public:
  Handle<ActorAvatarCell> avatar;
  /// Shown while more pages follow.
  Handle<SceneObject> nextSymbol;
  /// A tap turns the page after this many real seconds, or once more taps than this have been made.
  float enableNextButtonTime = 2;
  int enableNextButtonClickCount = 2;
  /// Turns the typing off and on.
  Handle<Button> disableTextScrollingBtn;

  /// Ends any earlier dialogue. `endCallback` runs after the last page.
  void SetDialogData(const DialogActionParams& parameters, Action<> endCallback, bool disableOnFinish);
  /// Ends the dialogue it is showing, if any, as its last page would, and leaves the bubble as it is.
  void EndDialogue();
  void NextMsg();
  void Initialize();
  void FinishText();
  void UpdateSkipButton();
  void HandleOnClickButton();
  void HandleDisableTextScrollingButton();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kTypingInterval = 0.02f;
  static constexpr float kNotYetReadyPunch = 0.06f;
  static constexpr float kNotYetReadyAlpha = 0.3f;
  static constexpr float kNotYetReadyTime = 0.3f;

  void ShowAvatar(const DialogActionParams& parameters);
  /// Answers a tap that the opening's guard holds back.
  void ShowNotYetReady();
  void SetNextButtonEnabled(bool enabled);
  Routine EnableNextButtonLater();

  List<std::string> msgData_;
  int currentMsgIndex_ = 0;
  Action<> finishCallback_;
  bool nextButtonEnabled_ = false;
  Handle<Graphic> nextSymbolGraphic_;
  bool disableOnFinish_ = true;
  int clickCount_ = 0;
  RoutineWrapper displayText_{this, [this] { return DisplayText(kTypingInterval); }};
  RoutineWrapper enableNextButton_{this, [this] { return EnableNextButtonLater(); }};
};

}  // namespace tide
