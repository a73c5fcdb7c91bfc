/*
 * Registers a scene's balance adjustments for reflection, with spawnModifiers keyed by entity row.
 */
#include "game/data/game_balance_helper.h"

namespace tide {

REFLECT(GameBalanceHelper) {
  FIELD(spawnModifiers).RefersTo("EntityConfig");
  FIELD(upkeepConsumptionMultiplier);
}

}  // namespace tide
