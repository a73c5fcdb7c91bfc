#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class Text;

/// The cheats of the hub. It brings the whole roster back to life when it starts.
class RecruitIslandOnGUITest : public DebugTestButtonGroup {
  REFLECTED(RecruitIslandOnGUITest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "MainMenu"; }

  Handle<Text> text;

  static void ReviveAll();
  static void KillAll();
  /// Takes a hero out of the squad if it is in it or dead, else puts it in.
  static void ToggleSelectCharacter(const std::string& characterId);

 protected:
  void Init() override;

 private:
  static void AddRandomEVExp();
  static void ResetDailyReward();
};

}  // namespace tide
