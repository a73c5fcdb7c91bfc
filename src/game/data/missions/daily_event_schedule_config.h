#pragma once

#include "game/data/stages/stage_type.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

/// The kinds of daily event that are open on one day of the week.
class DailyEventScheduleConfig : public StaticGameConfig {
  REFLECTED(DailyEventScheduleConfig, StaticGameConfig)

 public:
  int day = 0;
  List<StageType> availableStageTypes;
};

}  // namespace tide
