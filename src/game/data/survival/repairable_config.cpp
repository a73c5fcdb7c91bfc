/*
 * Registers the entity that a repair results in and checks that it exists.
 */
#include "game/data/survival/repairable_config.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(RepairableConfig) { FIELD(result_id).RefersTo("EntityConfig"); }

void RepairableConfig::Validate() const {
  // Covers the ingredients, which ProductionConfig checks.
  Super::Validate();
  ValidateId(result_id, GameConfigManager::Instance()->entityConfig.GetIds());
}

}  // namespace tide
