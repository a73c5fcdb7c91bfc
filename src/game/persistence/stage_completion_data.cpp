/*
 * Turns the stored result of a finished stage into rewards, looking the stage's config up by id at
 * each call.
 */
#include "game/persistence/stage_completion_data.h"

#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"

namespace tide {

REFLECT(StageCompletionData) {
  FIELD(stageId);
  FIELD(victory);
  FIELD(achievementData);
  FIELD(firstTime);
  FIELD(boostedCoinReward);
  FIELD(boostedCoinRewardClaimied);
  FIELD(rewardMultiplier);
  FIELD(elapsedUnscaledRealTime);
  FIELD(bonusRewards);
}

Ref<StageConfig> StageCompletionData::stageConfig() const {
  return GameConfigManager::Instance()->stageConfig[stageId];
}

List<GameReward> StageCompletionData::GetFirstTimeRewards() const { return stageConfig()->GetFirstTimeRewards(); }

List<GameReward> StageCompletionData::GetRewards() const {
  List<GameReward> rewards = stageConfig()->GetRewards();
  if (bonusRewards) rewards.AddRange(*bonusRewards);
  // A multiplier of about 1 skips the trip through float, which cannot hold every large whole
  // number exactly. With a multiplier of 2, rewards of 50 and 10 become 100 and 20.
  if (Approximately(rewardMultiplier, 1)) return rewards;
  for (GameReward& reward : rewards) {
    reward.currency.value = ToInt(rewardMultiplier * static_cast<float>(reward.currency.value));
  }
  return rewards;
}

}  // namespace tide
