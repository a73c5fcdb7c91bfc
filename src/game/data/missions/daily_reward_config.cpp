/*
 * Registers a daily reward row, whose `itemId` refers to a `ShopPackageConfig`.
 */
#include "game/data/missions/daily_reward_config.h"

namespace tide {

REFLECT(DailyRewardConfig) {
  FIELD(day);
  FIELD(level);
  FIELD(itemId).RefersTo("ShopPackageConfig");
  FIELD(type);
}

}  // namespace tide
