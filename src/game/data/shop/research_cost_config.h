/*
 * Holds the price of one research level as an amount of one currency plus quantities of items.
 */
#pragma once

#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

struct MaterialCost {
  REFLECTED_STRUCT(MaterialCost)
  std::string item;
  int quantity = 0;
};

/// The price of one level of research.
class ResearchCostConfig : public StaticGameConfig {
  REFLECTED(ResearchCostConfig, StaticGameConfig)

 public:
  // The row id that `ResearchConfig` requires carries the level as well, as in "armor_2".
  int level = 0;
  CurrencyType currency = CurrencyType::None;
  int currencyQuantity = 0;
  List<MaterialCost> materials;
};

}  // namespace tide
