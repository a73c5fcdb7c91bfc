#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// How one level of temperature slows work down.
class TemperatureEffectConfig : public StaticGameConfig {
  REFLECTED(TemperatureEffectConfig, StaticGameConfig)

 public:
  int temperature = 0;
  float collectingIntervalFactor = 1;
  float craftingIntervalFactor = 1;
  float attackingIntervalFactor = 1;
  float hungerConsumeRateFactor = 1;
  float hungerHpReductionFactor = 1;
  float hungerHpRecoveryFactor = 1;
};

}  // namespace tide
