#pragma once

#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

/// What a message popup shows. The texts are keys.
class MessagePopupInfo : public PopupInfo {
 public:
  struct MessageButtonInfo : PopupManager::ButtonInfo {
    MessageButtonInfo(Action<> action, std::string desc, Ref<Sprite> icon = nullptr, int color = 0,
                      bool hidePopup = true)
        : ButtonInfo{action, std::move(desc), std::move(icon)}, hidePopupOnClick(hidePopup), colorType(color) {}

    bool hidePopupOnClick;
    int colorType;
  };

  std::string title;
  std::string message;
  Ref<Sprite> icon;
  List<MessageButtonInfo> buttonActions;
  bool tapBgToClose = true;
};

/// The general dialog: a title, a message, a picture and a row of buttons.
class MessagePopup : public UIPopup {
  REFLECTED(MessagePopup, UIPopup)
};

}  // namespace tide
