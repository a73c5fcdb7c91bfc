/*
 * Describes one stage as a table row, with its links to other rows kept as ids. Initialize turns
 * stageSettingsPath into stageSettings, on which GetAchievements depends. The reward getters
 * resolve their ids when called, and ShouldGenerateMap weighs the stage type together with the
 * row's parameters.
 */
#pragma once

#include "game/data/stages/stage_settings.h"
#include "game/data/stages/stage_type.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/game_reward.h"

namespace tide {

class StageRewardConfig;

/// A stage: where it is played, what it costs and what it opens.
class StageConfig : public StaticGameConfig {
  REFLECTED(StageConfig, StaticGameConfig)

 public:
  // Read from the row's parameters by ShouldGenerateMap, where an empty id counts as no random
  // map.
  struct RandomMapParams : RowParams {
    REFLECTED_STRUCT(RandomMapParams, RowParams)
    std::string randomMapConfigId;
  };

  void Initialize() override;

  // This and mission() are built from the row id, so "forest" gives "forest_title" and
  // "forest_mission". Renaming a row changes both.
  std::string displayName() const override { return id + "_title"; }
  std::string mission() const { return id + "_mission"; }

  Ref<StageRewardConfig> firstTimeReward() const;
  Ref<StageRewardConfig> replayReward() const;
  List<GameReward> GetFirstTimeRewards() const;
  List<GameReward> GetRewards() const;
  // Dereferences stageSettings unchecked, so a row made in code needs Initialize or its own
  // settings first. The reference points into the settings object and must not outlive it.
  const List<Ref<StageAchievementSettings>>& GetAchievements() const { return stageSettings->achievementSettings; }

  bool IsLastStage() const { return Contains(tags, "LAST"); }
  bool IsEndStage() const { return Contains(tags, "END"); }
  bool skippable() const;
  bool ShouldGenerateMap() const;

  /// Never none in a row that came from the table.
  Ref<StageSettings> stageSettings;

  bool available = false;
  std::string groupId;
  std::string eventId;
  int stageOrder = 0;
  std::string stageDisplayId;
  std::string sceneName;
  std::string stageSettingsPath;
  StageType type = StageType::Normal;
  StageCategory category = StageCategory::Story;
  /// Free text, in which "LAST" and "END" have a meaning.
  std::string tags;
  int playCost = 0;
  float enemyHpMultiplier = 1;
  float enemyAttackMultiplier = 1;
  bool enableHpRecovery = true;
  bool defaultRevealed = false;
  SkipRecruitIslandType skipRecruitIslandType = SkipRecruitIslandType::Never;
  CurrencyType unlockCostType = CurrencyType::None;
  /// 0 unlocks the stage as soon as it is revealed.
  int unlockCost = 0;
  List<std::string> nextStageIds;
  List<std::string> nextRandomStageIds;
  float dayTemperatureVar = 0;
  float nightTemperatureVar = 0;
  List<std::string> presetCharacters;
  int characterSlot = 0;
  float difficulty = 0;
  bool replenishResource = false;
  bool disableGameOver = false;
  std::string groupThumbnail;
  List<std::string> unlockFeatures;
  List<std::string> bgm;
  List<std::string> nightBgm;
  List<std::string> unlockFortressHologram;
  std::string firstTimeRewardId;
  std::string replayRewardId;
};

}  // namespace tide
