/*
 * Registers the one field of a reward pass, its duration.
 */
#include "game/data/missions/reward_pass_config.h"

namespace tide {

REFLECT(RewardPassConfig) { FIELD(duration); }

}  // namespace tide
