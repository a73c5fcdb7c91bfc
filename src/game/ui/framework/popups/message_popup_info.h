#pragma once

#include "engine/render/sprite.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

struct PopupButtonInfo {
  Action<> action;
  /// A text key.
  std::string desc;
  Ref<Sprite> icon;
};

/// What a message popup shows. The texts are keys.
class MessagePopupInfo : public PopupInfo {
 public:
  struct MessageButtonInfo : PopupButtonInfo {
    MessageButtonInfo(Action<> action, std::string desc, Ref<Sprite> icon = nullptr, int color = 0,
                      bool hidePopup = true)
        : PopupButtonInfo{action, std::move(desc), std::move(icon)}, hidePopupOnClick(hidePopup), colorType(color) {}

    /// Before its action runs.
    bool hidePopupOnClick;
    /// The option of the button's colour switches: 0 or 1.
    int colorType;
  };
  using Buttons = List<MessageButtonInfo>;

  std::string title;
  std::string message;
  Ref<Sprite> icon;
  Buttons buttonActions;
  bool tapBgToClose = true;
};

}  // namespace tide
