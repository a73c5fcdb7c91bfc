#include "game/world/records/entity_basic_data.h"

#include "game/combat/status_effects/status_effect_data.h"
#include "game/world/entity/entity_ref.h"

namespace tide {

// Lists the fields of an entity's basic record for reflection, and sets apart the few that stay
// out of the save.
REFLECT(EntityBasicData) {
  FIELD(entityState);
  FIELD(isDead);
  FIELD(team);
  FIELD(selected);
  FIELD(isSelectable);
  FIELD(notOccupySpace);
  FIELD(corpseId);
  FIELD(isCutsceneEntity);
  FIELD(willGenerateCorpse);
  FIELD(canBeRevived);
  FIELD(movementAIEnabled);
  FIELD(behaviourEnabled);
  FIELD(statusEffectList);
  FIELD(killedBy);
  FIELD(inRecruitIsland);
  FIELD(adReviveCount);
  FIELD(minions);
  FIELD(subEntities);
  FIELD(morphResultId);
  FIELD(master);
  FIELD(upkeep);
  FIELD(lastHitBy);
  FIELD(lastHitTime);
  FIELD(lastDamageReceivedTime);
  // These three are left out of the save. A newly made record starts with fade for both effects
  // and with sub-entity handling on.
  FIELD(appearEffect).NotSaved();
  FIELD(disappearEffect).NotSaved();
  FIELD(handleSubentities).NotSaved();
}

}  // namespace tide
