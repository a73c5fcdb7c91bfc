#pragma once

#include "game/data/missions/mission_objective_type.h"
#include "game/persistence/currency.h"

namespace tide {

class DailyMissionConfig;
class DailyMissionMilestoneRewardConfig;

ENUM(MissionStatus, Active, MissionCompleted, RewardClaimed);

/// One of today's missions.
class DailyMissionData : public Record {
  REFLECTED(DailyMissionData, Record)

 public:
  DailyMissionData() = default;
  explicit DailyMissionData(std::string id) : id(std::move(id)) {}
  Ref<DailyMissionConfig> config() const;

  std::string id;
  MissionStatus missionStatus = MissionStatus::Active;
};

/// Today's missions, and the counters that they are measured by.
struct DailyMissionDataCollection {
  REFLECTED_STRUCT(DailyMissionDataCollection)

  List<Ref<DailyMissionData>> dailyMissions;
  Map<CurrencyType, int> currencyEarned;
  int stageCompleted = 0;
  int charcaterUpgraded = 0;
  int enemyDefeated = 0;
  int shopPurchased = 0;
  int characterSkillUsed = 0;
  int weaponCrafted = 0;
  int foodCreated = 0;
  int buildingConstructed = 0;
  int dailyEventCompleted = 0;
};

/// One of the week's milestones.
class DailyMissionMilestoneRewardData : public Record {
  REFLECTED(DailyMissionMilestoneRewardData, Record)

 public:
  DailyMissionMilestoneRewardData() = default;
  explicit DailyMissionMilestoneRewardData(std::string id) : id(std::move(id)) {}
  Ref<DailyMissionMilestoneRewardConfig> config() const;

  std::string id;
  MissionStatus missionStatus = MissionStatus::Active;
};

/// The week's milestones.
struct DailyMissionMilestoneRewardDataCollection {
  REFLECTED_STRUCT(DailyMissionMilestoneRewardDataCollection)

  /// The daily mission rewards claimed this week.
  int completedCount = 0;
  List<Ref<DailyMissionMilestoneRewardData>> dailyMissionMilestoneReward;
};

struct DailyMissionDataChangedEventArgs {
  /// `MissionChanged` stands for any objective.
  MissionObjectiveType objectiveType;
};

}  // namespace tide
