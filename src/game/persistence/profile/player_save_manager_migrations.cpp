/*
 * Brings a profile written by an older build up to date. Each step names the last version that
 * needs it, and the steps run from oldest to newest, so a profile from 1.0.5 skips the earlier
 * ones and goes through its own and all later ones.
 */
#include "game/core/timing/device_time_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/tutorial/tutorial_manager.h"

namespace tide {
namespace {

constexpr int kMaxStaminaOfFirstVersion = 200;

/// False if the player was in no stage of the tutorial.
bool RewindUnfinishedTutorial(const PlayerSaveData& save) {
  if (save.tutorialPassed || save.lastPlayingStageId.empty()) return false;
  TutorialManager::Instance()->ResetTutorial(true, save.lastPlayingStageId, false);
  return true;
}

}  // namespace

void PlayerSaveManager::HandlePlayerSaveVersion() {
  PlayerSaveData& save = *playerSave_;
  // Set before the steps, because isUpTo compares against this member.
  previousSaveVersion = GameVersion(save.version);
  const auto isUpTo = [this](const char* version) { return previousSaveVersion <= GameVersion(version); };

  // Only lowers: 350 becomes 200, while 120 stays as it is.
  if (isUpTo("1.0.0")) SetStamina(std::min(kMaxStaminaOfFirstVersion, save.stamina));
  if (isUpTo("1.0.1")) {
    save.gameTimeData = {};
    DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  }
  // The save point is deleted only if the tutorial was really rewound; a player who passed it
  // keeps theirs.
  if (isUpTo("1.0.2") && RewindUnfinishedTutorial(save)) {
    StageSaveManager::DeleteSavePoint(SavePoint::kRunning, save.lastPlayingStageId);
  }
  if (isUpTo("1.0.3")) {
    // Carries the single daily reward state over into the table, under the key "Default".
    save.dailyRewardData["Default"] = {save.dailyRewardIdx, save.dailyRewardLevel, save.dailyRewardRefreshTime};
  }
  if (isUpTo("1.0.5")) {
    RewindUnfinishedTutorial(save);
    DeleteAllStageSaveFiles();
  }
  if (isUpTo("1.0.6")) {
    ConvertCharacterPoints();
    MarkFeaturedBundles();
  }
  if (isUpTo("1.0.7")) save.featuredUnlocked.Remove("endless");
  if (isUpTo("1.0.8")) save.dailyMissionMilestoneRewardRefreshTime = save.weeklyMissionRefreshTime;
}

void PlayerSaveManager::ConvertCharacterPoints() {
  for (const Ref<CharacterSaveData>& character : OwnedCharactersInTable()) {
    if (!(character->characterPoint > 0)) continue;
    const int expPerPoint = character->config()->rarityConfig()->expConversionValue;
    // Rounded up in the player's favour: 2.5 points at 3 each give 8, not 7.
    const int amount = CeilToInt(character->characterPoint * static_cast<float>(expPerPoint));
    // Cleared so that a second run converts nothing again.
    character->characterPoint = 0;
    convertedCharExp += static_cast<float>(amount);
    AddToBalance(CurrencyType::CharacterExp, amount);
  }
}

void PlayerSaveManager::MarkFeaturedBundles() {
  const std::optional<Packages> packages = LoadFeaturedRotatePackages();
  // With no stored packages there is nothing to mark, and nothing is written back.
  if (!packages) return;
  for (const Ref<ShopPackageConfig>& package : *packages) {
    if (package->type == CurrencyType::None && package->packageType == ShopPackageType::Bundle) package->bundle = true;
  }
  SaveFeaturedRotatePackages(*packages, false);
}

}  // namespace tide
