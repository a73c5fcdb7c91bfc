/*
 * Registers a daily mission's fields, with `reward` declared as an id in `ShopPackageConfig`.
 */
#include "game/data/missions/daily_mission_config.h"

namespace tide {

REFLECT(DailyMissionConfig::DailyMissionCurrencyEarnedParams) { FIELD(currency); }

REFLECT(DailyMissionConfig) {
  FIELD(objectiveType);
  FIELD(amount);
  FIELD(reward).RefersTo("ShopPackageConfig");
}

}  // namespace tide
