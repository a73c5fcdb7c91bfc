#pragma once

#include "engine/engine.h"

namespace tide {

/// The player's place on one track of daily login rewards.
struct DailyRewardData {
  REFLECTED_STRUCT(DailyRewardData)

  /// The days claimed in the current cycle.
  int idx = 0;
  int level = 0;
  /// Device time of the last claim.
  double refreshTime = 0;
};

}  // namespace tide
