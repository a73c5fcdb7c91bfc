/*
 * Registers a temperature level and its factors, which stay at 1 where a row omits them.
 */
#include "game/data/survival/temperature_effect_config.h"

namespace tide {

REFLECT(TemperatureEffectConfig) {
  FIELD(temperature);
  FIELD(collectingIntervalFactor);
  FIELD(craftingIntervalFactor);
  FIELD(attackingIntervalFactor);
  FIELD(hungerConsumeRateFactor);
  FIELD(hungerHpReductionFactor);
  FIELD(hungerHpRecoveryFactor);
}

}  // namespace tide
