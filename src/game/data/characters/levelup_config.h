#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The cost of each level, counted from the initial one.
class LevelupConfig : public StaticGameConfig {
  REFLECTED(LevelupConfig, StaticGameConfig)

 public:
  List<int> charExp;
  List<int> coin;
};

}  // namespace tide
