/*
 * Registers a power-up pack's fields and resolves the ids in `items` to item rows. A pack stores
 * no rarity; it takes that of its first item.
 */
#include "game/data/shop/powerup_config.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(PowerupConfig) {
  FIELD(costType);
  FIELD(cost);
  FIELD(items).RefersTo("SurvivalItemConfig");
  FIELD(type);
  FIELD(itemType);
  FIELD(itemIcon).RefersTo("icon");
  FIELD(available);
  FIELD(sortingOrder);
}

Ref<SurvivalItemConfig> PowerupConfig::firstItem() const {
  // An empty map has no first entry to read, hence the check. "First" follows the map's own order.
  return items.empty() ? nullptr : GameConfigManager::Instance()->itemConfig[items.begin()->key];
}

int PowerupConfig::rarity() const {
  const Ref<SurvivalItemConfig> item = firstItem();
  return item ? item->rarity : 0;
}

List<Ref<SurvivalItemConfig>> PowerupConfig::itemConfigs() const {
  return items.Keys().Select(
      [](const std::string& itemId) { return GameConfigManager::Instance()->itemConfig[itemId]; });
}

}  // namespace tide
