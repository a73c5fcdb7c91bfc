#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// A pass that opens further milestone rewards.
class RewardPassConfig : public StaticGameConfig {
  REFLECTED(RewardPassConfig, StaticGameConfig)

 public:
  /// Seconds from its start. Without any, it never expires.
  float duration = 0;
};

}  // namespace tide
