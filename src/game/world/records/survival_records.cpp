#include "game/world/records/survival_records.h"

#include "game/core/timing/timer.h"
#include "game/survival/actors/survival_actor_profile.h"

namespace tide {

REFLECT(SurvivalInventoryData) {
  FIELD(storageData);
  FIELD(cooldownTimer);
}

REFLECT(SurvivalConsumptionData) {
  FIELD(hunger);
  FIELD(lastHungerMaxTime);
}

REFLECT(SurvivalActorData) {
  FIELD(actorProfile);
  FIELD(inventory);
  FIELD(consumptionData);
}

REFLECT(PlayerCorpseData) {
  FIELD(unitPath);
  FIELD(actorData);
}

REFLECT(CorpseData) {
  FIELD(unitConfigId);
  FIELD(decayTimer);
}

REFLECT(SurvivalItemStorageData) { FIELD(storageData); }

}  // namespace tide
