/*
 * Registers the columns of a facility upgrade and validates entity ids in it.
 */
#include "game/data/survival/facility_upgrade_config.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(FacilityUpgradeConfig) {
  FIELD(ownerId).RefersTo("EntityConfig");
  FIELD(targetId).RefersTo("EntityConfig");
  FIELD(morphId).RefersTo("EntityConfig");
  FIELD(baseLevelRequirement);
}

void FacilityUpgradeConfig::Validate() const {
  // The base checks ingredients against the item table, while the ids below belong to the entity
  // table.
  Super::Validate();
  ValidateIdArray({ownerId, morphId}, GameConfigManager::Instance()->entityConfig.GetIds());
}

}  // namespace tide
