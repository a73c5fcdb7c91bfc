#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// A row of the food table.
class SurvivalFoodConfig : public StaticGameConfig {
  REFLECTED(SurvivalFoodConfig, StaticGameConfig)
};

}  // namespace tide
