/*
 * Registers the result columns of a crafting recipe, and validates and resolves the result id.
 */
#include "game/data/survival/crafting_config.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(CraftingConfig) {
  FIELD(result_id).RefersTo("SurvivalItemConfig");
  FIELD(result_quantity);
}

void CraftingConfig::Validate() const {
  // ProductionConfig checks the ingredients; only the result is left to check here.
  Super::Validate();
  ValidateId(result_id, GameConfigManager::Instance()->itemConfig.GetIds());
}

Ref<SurvivalItemConfig> CraftingConfig::ResultItem() const {
  return GameConfigManager::Instance()->itemConfig[result_id];
}

}  // namespace tide
