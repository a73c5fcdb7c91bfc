#include "game/ui/stage/in_game_menu_control.h"

#include "engine/input/input.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/units/control/character_control_manager.h"

namespace tide {

REFLECT(InGameMenuControl) {}

void InGameMenuControl::OnWake() { Super::OnWake(); }

void InGameMenuControl::OnTeardown() {}

Handle<Unit> InGameMenuControl::ActiveUnit() const { return CharacterControlManager::Instance()->activeUnit(); }

void InGameMenuControl::EnableUITouch(bool enable) { AddOrGetComponent<TouchLayer>()->hitsInterface = enable; }

void InGameMenuControl::ShowSettingsPopup() {
  const auto info = MakeRef<SettingsPopupInfo>();
  info->inGame = true;
  PopupManager::Instance()->ShowPopup<SettingsPopup>("SettingsPopup", info);
}

}  // namespace tide
