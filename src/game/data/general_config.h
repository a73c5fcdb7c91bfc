#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The tuning values of the whole game. Remote configuration overrides them by field name.
class GeneralConfig : public StaticGameConfig {
  REFLECTED(GeneralConfig, StaticGameConfig)

 public:
  void CheckContent(ContentCheck& check) const override;

  int dailyMissionMilestoneRewardResetInterval = 604800;
  int dailyMissionCount = 5;
  int adRevivePerCharLimit = 1;
  float adReviveInterval = 10;
  float autoReviveInterval = 300;
  List<std::string> defaultUnlockedFeatures;
  float ratingPopupInterval = 7200;
  int maxStoryToken = 99;
  int defaultMaxStamina = 0;
  /// Seconds for each point.
  int staminaRecovery = 0;
  float autoSaveInterval = 5;
  float craftingInterval = 1;
  float collectRange = 1;
  float collectAutoSearchRange = 50;
  float interfactWithFacilityRange = 1;
  float initialUpkeepValue = 100;
  float upkeepConsumeIntervalInMinutes = 60;
  float upkeepDebuffThreshold = 0;
  /// The share of the maximum that one step of starving takes.
  float upkeepHpReductionPercentage = 1;
  float coldUpkeepPenaltyMultiplier = 2;
  float autoHpRecovery = 1;
  float corpseDecayTime = 60;
  bool autoEquipWeapon = true;
  float uiLootBoxButtonCD = 5;
  float uiResourceBoxButtonCD = 10;
  int ratingPopupStageOrder = 3;
  int defaultProductionFacilityQueueSize = 4;
  float charStatGrowthRate = 0.01f;
  float charUpkeepGrowthRate = 0.01f;
  float charCraftStatFactor = 0.01f;
  float charCookStatFactor = 0.01f;
  float charCombatStatDamageFactor = 0.01f;
  float charCombatStatHpFactor = 0.01f;
  /// Ascending levels, each with its factor in the list below.
  List<int> charActiveSkillCDMultiplierThresholds;
  List<float> charActiveSkillCDMultipliers;
  double lastHitByChasingDuration = 3;
  float callAlliesForHelpRadius = 5;
  float initialContructionHP = 0.1f;
  int maxDailyDeals = 6;
  int numOfFreeDaily = 1;
  int dailyAdRefreshLimit = 3;
  int dailyGemRefreshCost = 10;
  int idleAdResetLimit = 1;
  int idleGemResetCost = 10;
};

}  // namespace tide
