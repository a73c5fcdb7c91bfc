#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The cost of each limit break, and the levels that it opens.
class LimitBreakConfig : public StaticGameConfig {
  REFLECTED(LimitBreakConfig, StaticGameConfig)

 public:
  List<int> limitBreakToken;
  List<int> coin;
  List<int> maxLevelIncrease;
};

}  // namespace tide
