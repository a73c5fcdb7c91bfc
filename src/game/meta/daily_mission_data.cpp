/*
 * Registers the fields of the daily missions, their counters and the weekly milestones, and finds
 * the config row for a mission or milestone. The records hold just an id and a status; targets and
 * rewards stay in the config.
 */
#include "game/meta/daily_mission_data.h"

#include "game/data/game_config_manager.h"
#include "game/data/missions/daily_mission_config.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"

namespace tide {

REFLECT(DailyMissionData) {
  FIELD(id);
  FIELD(missionStatus);
}

REFLECT(DailyMissionDataCollection) {
  FIELD(dailyMissions);
  FIELD(currencyEarned);
  FIELD(stageCompleted);
  FIELD(charcaterUpgraded);
  FIELD(enemyDefeated);
  FIELD(shopPurchased);
  FIELD(characterSkillUsed);
  FIELD(weaponCrafted);
  FIELD(foodCreated);
  FIELD(buildingConstructed);
  FIELD(dailyEventCompleted);
}

REFLECT(DailyMissionMilestoneRewardData) {
  FIELD(id);
  FIELD(missionStatus);
}

REFLECT(DailyMissionMilestoneRewardDataCollection) {
  FIELD(completedCount);
  FIELD(dailyMissionMilestoneReward);
}

// Looked up by id at each call, so the id must still name a row. DailyMissionManager removes
// missions whose id no longer does when it starts.
Ref<DailyMissionConfig> DailyMissionData::config() const {
  return GameConfigManager::Instance()->dailyMissionConfig[id];
}

Ref<DailyMissionMilestoneRewardConfig> DailyMissionMilestoneRewardData::config() const {
  return GameConfigManager::Instance()->dailyMissionMilestoneRewardConfig[id];
}

}  // namespace tide
