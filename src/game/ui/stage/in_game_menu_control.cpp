#include "game/ui/stage/in_game_menu_control.h"

#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/settings/settings_popup.h"

namespace tide {

REFLECT(InGameMenuControl) {}

void InGameMenuControl::ShowSettingsPopup() {
  const auto info = MakeRef<SettingsPopupInfo>();
  info->inGame = true;
  PopupManager::Instance()->ShowPopup<SettingsPopup>("SettingsPopup", info);
}

}  // namespace tide
