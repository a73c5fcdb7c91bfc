/*
 * Registers the columns of a building row and checks that the ids in it exist.
 */
#include "game/data/survival/building_config.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(BuildingConfig) {
  FIELD(metadataId).RefersTo("EntityConfig");
  FIELD(time_cost);
  FIELD(level);
  FIELD(cost).RefersTo("SurvivalItemConfig");
  FIELD(filter_type);
  FIELD(show_aura);
  FIELD(sorting_order);
  FIELD(dimensions);
}

void BuildingConfig::Validate() const {
  Super::Validate();
  ValidateId(metadataId, GameConfigManager::Instance()->entityConfig.GetIds());
  // The keys of cost are item ids, so they are checked against the item table; the amounts are not
  // looked at.
  ValidateIdArray(cost.Keys(), GameConfigManager::Instance()->itemConfig.GetIds());
}

}  // namespace tide
