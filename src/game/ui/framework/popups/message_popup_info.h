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
  /// The two options of a button's colour.
  static constexpr int kPlainButton = 0;
  static constexpr int kMainButton = 1;

  struct MessageButtonInfo : PopupButtonInfo {
    MessageButtonInfo(Action<> action, std::string desc, Ref<Sprite> icon = nullptr, int color = 0,
                      bool hidePopup = true)
        : PopupButtonInfo{action, std::move(desc), std::move(icon)}, hidePopupOnClick(hidePopup), colorType(color) {}

    /// Before its action runs.
    bool hidePopupOnClick;
    /// The option of the button's colour switches: `kPlainButton` or `kMainButton`.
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
