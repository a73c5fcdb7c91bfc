#include "game/ui/menus/main/main_menu_control.h"

namespace tide {

REFLECT(MainMenuControl) {}

void MainMenuControl::SetCurrentMode(MainMenuOptionEnum mode) {
  lastMode_ = std::exchange(currentMode_, mode);
  ModeChanged.SafeInvoke();
}

}  // namespace tide
