#pragma once

#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

class Image;
class PopupButtonCellContainer;
class Text;
class UIContentSizeControl;

/// The general dialog: a title, a message, a picture and a row of buttons. A template may leave out any of them.
class MessagePopup : public UIPopup {
  REFLECTED(MessagePopup, UIPopup)

 public:
  Handle<Text> titleText;
  /// What the title stands on; hidden without a title.
  Handle<SceneObject> titleFrame;
  Handle<Text> messageText;
  Handle<Image> iconImage;
  Handle<UIContentSizeControl> uIContentSizeControl;
  Handle<PopupButtonCellContainer> popupButtonCellContainer;

  int clickedButtonCellIndex() const { return clickedButtonCellIndex_; }
  bool TapBgToClose() const;
  void SetTapBgToClose(bool closes);

  void Show() override;
  void Hide() override;
  virtual void UpdateUI(const std::string& title, const std::string& message, Ref<Sprite> icon);

  /// Hides the popup after that many real seconds, and then calls back.
  void StartTimeoutCountdown(float timeout, Action<> timeoutCallback);
  void StopTimeoutCountdown() { std::exchange(timeoutCountdown_, {}).Stop(); }

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;
  virtual void SetButtonActions(const MessagePopupInfo::Buttons& actions);
  virtual void PopupButtonCellContainer_OnCellButtonClicked(int cellIdx, int btnIdx);

  int clickedButtonCellIndex_ = -1;

 private:
  MessagePopupInfo::MessageButtonInfo ButtonAt(int index) const;
  void FitBox(bool hasIcon);
  void FinishShowingEmpty();
  void FinishHidingEmpty();
  Routine CountDown(float timeout, Action<> timeoutCallback);

  RoutineHandle timeoutCountdown_;
};

}  // namespace tide
