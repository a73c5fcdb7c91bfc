#pragma once

#include "game/core/singleton.h"
#include "game/ui/menus/main/main_menu_option_enum.h"

namespace tide {

/// Switches the main menu between its modes.
class MainMenuControl : public Singleton<MainMenuControl> {
  REFLECTED(MainMenuControl, Singleton<MainMenuControl>)

 public:
  /// At every assignment, also of the same mode.
  Event<> ModeChanged;

  MainMenuOptionEnum CurrentMode() const { return currentMode_; }
  void SetCurrentMode(MainMenuOptionEnum mode);

 private:
  MainMenuOptionEnum currentMode_ = MainMenuOptionEnum::MainMenu;
  MainMenuOptionEnum lastMode_ = MainMenuOptionEnum::MainMenu;
};

}  // namespace tide
