#pragma once

#include "game/stage/stage_mission_data.h"

namespace tide {

class StageConfig;

/// The result of a finished stage. The profile keeps it until its rewards are paid; the result screen, longer.
class StageCompletionData : public Record {
  REFLECTED(StageCompletionData, Record)

 public:
  Ref<StageConfig> stageConfig() const;
  List<GameReward> GetFirstTimeRewards() const;
  /// The replay rewards and then the bonus rewards, scaled by `rewardMultiplier`.
  List<GameReward> GetRewards() const;

  std::string stageId;
  bool victory = false;
  List<Ref<StageAchievementData>> achievementData;
  /// The stage had not been cleared before.
  bool firstTime = false;
  bool boostedCoinReward = false;
  bool boostedCoinRewardClaimied = false;
  float rewardMultiplier = 1;
  float elapsedUnscaledRealTime = 0;
  Ref<List<GameReward>> bonusRewards = MakeRef<List<GameReward>>();
};

}  // namespace tide
