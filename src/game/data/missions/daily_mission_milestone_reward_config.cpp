/*
 * Registers a milestone's target, reward and pass, the last two as ids in other tables.
 */
#include "game/data/missions/daily_mission_milestone_reward_config.h"

namespace tide {

REFLECT(DailyMissionPassReward) {
  FIELD(passName);
  FIELD(reward);
}

REFLECT(DailyMissionMilestoneRewardConfig) {
  FIELD(reward).RefersTo("ShopPackageConfig");
  FIELD(target);
  FIELD(passId).RefersTo("RewardPassConfig");
}

}  // namespace tide
