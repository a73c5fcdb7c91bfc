#pragma once

#include "engine/base/files.h"
#include "game/core/files/file_io.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "support/game_test.h"

namespace tide {

/// The fixture for the player's profile, which is loaded on first use. Its rows are in tests/content/profile.
class ProfileTest : public GameTest {
 protected:
  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  static PlayerSaveData& save() { return *profile().playerSave(); }
  static GameConfigManager& tables() { return *GameConfigManager::Instance(); }

  std::string PathOf(const std::string& fileName) const { return options.dataFolder + "/" + fileName; }
  std::string profilePath() const { return PathOf(PlayerSaveManager::GetSaveFileName()); }
  /// What a run that crashed now would find.
  Ref<PlayerSaveData> SavedProfile() const {
    return SaveFileHandler<PlayerSaveData>().ReadSaveFile(PlayerSaveManager::GetSaveFileName());
  }
  /// Starts a new run whose profile file holds this JSON.
  void RestartWithProfile(std::string_view json) {
    Restart();
    FileIO::SaveDataToFile(profilePath(), json);
    // Made by hand, so with no digest: the game takes it as it is.
    Files::Delete(profilePath() + SaveFileHandlerBase::kDigestSuffix);
  }
};

}  // namespace tide
