/*
 * Registers the three fields of a track's record for reflection.
 */
#include "game/meta/daily_reward_data.h"

namespace tide {

REFLECT(DailyRewardData) {
  FIELD(idx);
  FIELD(level);
  FIELD(refreshTime);
}

}  // namespace tide
