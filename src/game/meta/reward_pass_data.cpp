/*
 * Registers the fields of an active pass for reflection and looks up its config row by id.
 */
#include "game/meta/reward_pass_data.h"

#include "game/data/game_config_manager.h"
#include "game/data/missions/reward_pass_config.h"

namespace tide {

REFLECT(RewardPassData) {
  FIELD(id);
  FIELD(startTime);
}

Ref<RewardPassConfig> RewardPassData::passConfig() const { return GameConfigManager::Instance()->rewardPassConfig[id]; }

}  // namespace tide
