/*
 * Registers stage reward rows and the two structs keyed by difficulty for loading.
 */
#include "game/data/stages/stage_reward_config.h"

namespace tide {

REFLECT(DifficultyRewards) {
  FIELD(difficulty);
  FIELD(rewards);
}

REFLECT(StageRewardMultiplierSettings) {
  FIELD(difficulty);
  FIELD(multiplier);
}

REFLECT(StageRewardConfig) { FIELD(rewards); }

}  // namespace tide
