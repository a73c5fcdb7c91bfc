#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// The cost of each step of awakening.
class AwakenConfig : public StaticGameConfig {
  REFLECTED(AwakenConfig, StaticGameConfig)

 public:
  List<int> charFragment;
  List<int> coin;
};

}  // namespace tide
