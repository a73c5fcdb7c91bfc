/*
 * Registers the tuning values for reflection and checks those that other code depends on. Remote
 * overrides address the fields by name, so renaming a member also changes the name that they must
 * use.
 */
#include "game/data/general_config.h"

namespace tide {

REFLECT(GeneralConfig) {
  FIELD(dailyMissionMilestoneRewardResetInterval);
  FIELD(dailyMissionCount);
  FIELD(adRevivePerCharLimit);
  FIELD(adReviveInterval);
  FIELD(autoReviveInterval);
  FIELD(defaultUnlockedFeatures);
  FIELD(ratingPopupInterval);
  FIELD(maxStoryToken);
  FIELD(defaultMaxStamina);
  FIELD(staminaRecovery);
  FIELD(autoSaveInterval);
  FIELD(craftingInterval);
  FIELD(collectRange);
  FIELD(collectAutoSearchRange);
  FIELD(interfactWithFacilityRange);
  FIELD(initialUpkeepValue);
  FIELD(upkeepConsumeIntervalInMinutes);
  FIELD(upkeepDebuffThreshold);
  FIELD(upkeepHpReductionPercentage);
  FIELD(coldUpkeepPenaltyMultiplier);
  FIELD(autoHpRecovery);
  FIELD(corpseDecayTime);
  FIELD(autoEquipWeapon);
  FIELD(uiLootBoxButtonCD);
  FIELD(uiResourceBoxButtonCD);
  FIELD(ratingPopupStageOrder);
  FIELD(defaultProductionFacilityQueueSize);
  FIELD(charStatGrowthRate);
  FIELD(charUpkeepGrowthRate);
  FIELD(charCraftStatFactor);
  FIELD(charCookStatFactor);
  FIELD(charCombatStatDamageFactor);
  FIELD(charCombatStatHpFactor);
  FIELD(charActiveSkillCDMultiplierThresholds);
  FIELD(charActiveSkillCDMultipliers);
  FIELD(lastHitByChasingDuration);
  FIELD(callAlliesForHelpRadius);
  FIELD(initialContructionHP);
  FIELD(maxDailyDeals);
  FIELD(numOfFreeDaily);
  FIELD(dailyAdRefreshLimit);
  FIELD(dailyGemRefreshCost);
  FIELD(idleAdResetLimit);
  FIELD(idleGemResetCost);
}

void GeneralConfig::CheckContent(ContentCheck& check) const {
  // Both fields default to 0, so a row that leaves either one out fails here.
  if (defaultMaxStamina <= 0 || staminaRecovery <= 0)
    check.Fail("defaultMaxStamina and staminaRecovery must be above 0");
  // GetActiveSkillCooldown uses one index for both lists and searches from the end, so it needs
  // equal lengths and ascending levels. Two empty lists pass and leave cooldowns unchanged. Equal
  // thresholds pass as well, and then the later multiplier wins.
  if (charActiveSkillCDMultiplierThresholds.count() != charActiveSkillCDMultipliers.count() ||
      !std::ranges::is_sorted(charActiveSkillCDMultiplierThresholds)) {
    check.Fail("The skill cooldown thresholds must ascend, with one multiplier for each");
  }
}

}  // namespace tide
