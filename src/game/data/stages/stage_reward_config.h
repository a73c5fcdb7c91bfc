/*
 * Holds the rewards that a stage names by id, for its first clear or a replay, and two structs
 * that tie a difficulty to rewards or a multiplier.
 */
#pragma once

#include "game/data/tables/static_game_config.h"
#include "game/persistence/game_reward.h"

namespace tide {

struct DifficultyRewards {
  REFLECTED_STRUCT(DifficultyRewards)
  float difficulty = 0;
  List<GameReward> rewards;
};

struct StageRewardMultiplierSettings {
  REFLECTED_STRUCT(StageRewardMultiplierSettings)
  float difficulty = 0;
  float multiplier = 0;
};

/// What clearing a stage gives.
class StageRewardConfig : public StaticGameConfig {
  REFLECTED(StageRewardConfig, StaticGameConfig)

 public:
  List<GameReward> rewards;
};

}  // namespace tide
