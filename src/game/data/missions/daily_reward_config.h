#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The package for one day, counted from 1, of the reward track `type`.
class DailyRewardConfig : public StaticGameConfig {
  REFLECTED(DailyRewardConfig, StaticGameConfig)

 public:
  int day = 0;
  int level = 0;
  std::string itemId;
  std::string type;
};

}  // namespace tide
