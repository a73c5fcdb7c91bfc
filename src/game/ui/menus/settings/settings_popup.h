#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class SettingsPopupInfo : public PopupInfo {
 public:
  bool inGame = false;
};

/// The one settings dialog, of the main menu and of a stage.
class SettingsPopup : public UIPopup {
  REFLECTED(SettingsPopup, UIPopup)
};

}  // namespace tide
