/*
 * Registers the price of a research level: a currency amount and its materials.
 */
#include "game/data/shop/research_cost_config.h"

namespace tide {

REFLECT(MaterialCost) {
  FIELD(item);
  FIELD(quantity);
}

REFLECT(ResearchCostConfig) {
  FIELD(level);
  FIELD(currency);
  FIELD(currencyQuantity);
  FIELD(materials);
}

}  // namespace tide
