#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Takes what the squad eats from the stage's food stock.
class SurvivalUpkeep : public Singleton<SurvivalUpkeep> {
  REFLECTED(SurvivalUpkeep, Singleton<SurvivalUpkeep>)

 public:
  /// After a consumption that leaves the stock at or below the warning threshold.
  Event<SurvivalUpkeep&> UpkeepRunningLow;
};

}  // namespace tide
