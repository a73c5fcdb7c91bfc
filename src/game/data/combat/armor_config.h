#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// How much of each type of attack gets through.
class ArmorConfig : public StaticGameConfig {
  REFLECTED(ArmorConfig, StaticGameConfig)

 public:
  Map<std::string, float> damageMultiplierLookup;
};

}  // namespace tide
