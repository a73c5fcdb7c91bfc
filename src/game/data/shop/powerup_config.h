#pragma once

#include "game/data/survival/survival_item_type.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

class SurvivalItemConfig;

ENUM(PowerupConfigType, Powerup, Research);

/// A pack of items that is bought outside a stage and taken into one.
class PowerupConfig : public StaticGameConfig {
  REFLECTED(PowerupConfig, StaticGameConfig)

 public:
  /// None, and a rarity of 0, without items.
  Ref<SurvivalItemConfig> firstItem() const;
  int rarity() const;
  List<Ref<SurvivalItemConfig>> itemConfigs() const;

  CurrencyType costType = CurrencyType::None;
  int cost = 0;
  Map<std::string, int> items;
  PowerupConfigType type = PowerupConfigType::Powerup;
  SurvivalItemType itemType = SurvivalItemType::None;
  std::string itemIcon;
  bool available = false;
  int sortingOrder = 0;
};

}  // namespace tide
