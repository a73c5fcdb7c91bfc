/*
 * Registers the fields of the unit and boss records for reflection, and finds a boss phase's row
 * from the id in its record.
 */
#include "game/world/records/unit_data.h"

#include "game/data/combat/boss_phase_config.h"
#include "game/data/game_config_manager.h"
#include "game/units/commands/unit_command_args.h"

namespace tide {

REFLECT(BossPhaseData) {
  FIELD(index);
  FIELD(configId);
  FIELD(attackedByCounter);
}

// The row is looked up anew at each call, so configId must be set first.
Ref<BossPhaseConfig> BossPhaseData::bossPhaseConfig() const {
  return GameConfigManager::Instance()->bossPhaseConfig[configId];
}

REFLECT(BossData) {
  FIELD(phaseData);
  FIELD(currentPhaseIndex);
}

REFLECT(UnitData) {
  FIELD(habitatId);
  FIELD(commandArgs);
  FIELD(targetEntity);
  FIELD(targetPosition);
  FIELD(lastScanTime);
  FIELD(bossData);
  FIELD(leader);
  FIELD(pushbackSpeed);
  FIELD(pushbackDistance);
  FIELD(paused);
  FIELD(flockingPosition);
}

}  // namespace tide
