/*
 * Registers the columns common to recipes and validates the ingredients.
 */
#include "game/data/survival/production_config.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(ProductionConfig) {
  FIELD(ingredients).RefersTo("SurvivalItemConfig");
  FIELD(time_cost);
  FIELD(unlockType);
  FIELD(level);
  FIELD(sortingOrder);
}

void ProductionConfig::Validate() const {
  Super::Validate();
  // Ingredients map item ids to amounts, so only the keys are looked up.
  ValidateIdArray(ingredients.Keys(), GameConfigManager::Instance()->itemConfig.GetIds());
}

}  // namespace tide
