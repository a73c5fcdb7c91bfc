#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

struct DailyMissionPassReward {
  REFLECTED_STRUCT(DailyMissionPassReward)
  std::string passName;
  std::string reward;
};

/// A package earned by a week's number of completed missions.
class DailyMissionMilestoneRewardConfig : public StaticGameConfig {
  REFLECTED(DailyMissionMilestoneRewardConfig, StaticGameConfig)

 public:
  std::string reward;
  int target = 0;
  std::string passId;
};

}  // namespace tide
