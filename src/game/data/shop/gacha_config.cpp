/*
 * Registers a draw's list of outcomes, and the weight, quantity range, condition and parameters of
 * each.
 */
#include "game/data/shop/gacha_config.h"

namespace tide {

REFLECT(GachaOutcomeSettings) {
  FIELD(probability);
  FIELD(type);
  FIELD(characterRarity);
  FIELD(condition);
  FIELD(quantityMin);
  FIELD(quantityMax);
  FIELD(isFallback);
  FIELD(parameters);
}

REFLECT(GachaConfig) { FIELD(possibleRewards); }

}  // namespace tide
