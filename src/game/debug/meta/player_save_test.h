#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class CharacterConfig;

/// The cheats of the player's profile: currencies, experience, tokens and fragments, levels, cleared stages, the end
/// of the tutorial, and a fresh profile.
class PlayerSaveTest : public DebugTestButtonGroup {
  REFLECTED(PlayerSaveTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "PlayerSave"; }

  int setAllCharacterToLevel = 1;
  bool unlockAllDailyStages = false;

  bool UnlockAllDailyStages() const { return unlockAllDailyStages; }
  void SetUnlockAllDailyStages(bool value) { unlockAllDailyStages = value; }

  /// An entry that levels the character up to `time` times, each level paid with coins and experience granted first.
  void UpgradeCharacterMultipleTimes(const CharacterConfig& charConfig, int time, const std::string& label);

 protected:
  void Init() override;

 private:
  static void ClearStages(bool tutorialOnly);
  void SetAllCharactersToLevel() const;
};

}  // namespace tide
