#pragma once

#include "game/core/timing/device_time_data.h"
#include "game/data/stages/stage_type.h"
#include "game/meta/daily_mission_data.h"
#include "game/meta/daily_reward_data.h"
#include "game/meta/game_event_data.h"
#include "game/meta/research_data.h"
#include "game/meta/reward_pass_data.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/stage_completion_data.h"
#include "game/persistence/stage_progress_data.h"

namespace tide {

/// The player's options.
struct GameOptionsData {
  REFLECTED_STRUCT(GameOptionsData)

  float sfxVolume = 1;
  float bgmVolume = 1;
  int qualityLevel = 0;
  bool disableDialogTextScrolling = true;
};

/// The stock of one power-up.
struct PowerupSaveData {
  REFLECTED_STRUCT(PowerupSaveData)

  std::string id;
  int quantity = 0;
};

/// The player's profile as it is saved. Times are device seconds. A cloud download replaces the whole record, so
/// reach it through `PlayerSaveManager::playerSave` each time and keep no reference into it.
class PlayerSaveData : public Record {
  REFLECTED(PlayerSaveData, Record)

 public:
  /// Drops the entries that a damaged file left empty.
  void OnAfterRead();

  /// Of the program that wrote the record.
  std::string version;
  bool isNewGame = true;
  bool attributionNewGame = true;

  bool isLinkedToCloud = false;
  std::optional<std::string> cloudSaveID;
  /// The modification date of the cloud copy last written or read.
  double cloudSaveTime = 0;

  int coin = 0;
  int gem = 0;
  int stamina = 0;
  double staminaLastRecoverTime = -1;
  int storyToken = 0;
  int idleToken = 0;
  int eventToken = 0;
  int characterExp = 0;
  int limitBreakToken = 0;

  List<std::string> unlockedRecipeList;
  Map<std::string, Ref<CharacterSaveData>> characterData;
  List<std::string> selectedCharacters;
  Map<std::string, PowerupSaveData> powerupData;

  Map<std::string, Ref<StageProgressData>> stageProgressData;
  /// Results whose rewards are still to be paid.
  Map<std::string, Ref<StageCompletionData>> stageCompletionDict;
  int randomStageSeed = -1;
  Map<std::string, int> randomStageMapSeeds;

  /// Empty until the player has chosen one.
  std::string language;
  DeviceTimeData gameTimeData;
  bool recruitIslandUnlocked = false;
  bool tutorialPassed = false;
  int currentTutorialSaveIndex = 0;
  std::string currentTutorialCheckpointId;
  std::string lastPlayingStageId;
  Map<StageCategory, std::string> lastPlayingStageIdsByCategory;

  /// Fixed keys, each with a type of its own; see the shop records of `PlayerSaveManager`.
  Map<std::string, AnyValue> shopRecord;
  GameOptionsData gameOptionsData;
  /// None until the first week has been picked.
  std::optional<DailyEventSchedule> pickedDailyEventSchedule;
  Map<std::string, double> timedEventRefreshTime;
  /// Stage ids and stage group ids.
  Set<std::string> newStageFlags;
  Set<std::string> newCharacterFlags;

  /// Only in old profiles, whose migration moves the three into `dailyRewardData`.
  int dailyRewardIdx = 0;
  int dailyRewardLevel = 0;
  double dailyRewardRefreshTime = 0;
  /// By track name.
  Map<std::string, DailyRewardData> dailyRewardData;
  bool dailyAdRewardClaimed = false;
  std::string dailyAdId;

  bool defaultGameQualityPicked = false;
  bool desiredFPSAchievableMeasured = false;
  /// Named switches that stage triggers set and test.
  Map<std::string, AnyValue> triggerData;
  bool firstLogin = true;
  bool rated = false;
  double lastRatingPopupTime = 0;
  bool lastGameVictory = false;
  std::string lastVictoryStage;
  Map<std::string, GameEventData> gameEventData;
  List<std::string> featuredUnlocked;
  bool openingPlayed = false;
  /// The last won stage for which the end-of-content notice was shown.
  std::string lastStagePlayedRecord;
  bool confirmedLocalWIP = false;
  ResearchData researchData;

  double dailyRefreshTime = 0;
  DailyMissionDataCollection dailyMissionData;
  DailyMissionMilestoneRewardDataCollection dailyMissionMilestoneRewardData;
  double dailyMissionMilestoneRewardRefreshTime = 0;
  /// Only in old profiles.
  double weeklyMissionRefreshTime = 0;
  double dailyEventWeeklyRefreshTime = 0;
  int sessionCount = 0;
  Map<std::string, RewardPassData> rewardPassData;
};

}  // namespace tide
