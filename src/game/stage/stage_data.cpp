/*
 * Registers the stage record's fields for reflection and puts a record in order once it has been
 * read. A field that is missing from the list in REFLECT is unknown to reflection, so a new member
 * of the record needs its line there too.
 */
#include "game/stage/stage_data.h"

#include "game/core/timing/timer.h"
#include "game/stage/entity_modifier_data.h"

namespace tide {

REFLECT(MapLocationData) { FIELD(position); }

// The global buff data are listed whole, including the discount that OnAfterRead() has to reset.
REFLECT(StageData) {
  FIELD(isNewGame);
  FIELD(gameState);
  FIELD(entityIdCounter);
  FIELD(itemIdCounter);
  FIELD(triggerIdCounter);
  FIELD(genericIdCounter);
  FIELD(rngData);
  FIELD(fogOfWarData);
  FIELD(food);
  FIELD(foodProduced);
  FIELD(upkeepLastUpdateTime);
  FIELD(elapsedGameTime);
  FIELD(elapsedRealTime);
  FIELD(elapsedUnscaledRealTime);
  FIELD(initialDayTime);
  FIELD(dayTime);
  FIELD(dayCount);
  FIELD(gamePaused);
  FIELD(gameTimePaused);
  FIELD(dayTimePaused);
  FIELD(storageData);
  FIELD(baseLevel);
  FIELD(stageRewardMultiplier);
  FIELD(bonusReward);
  FIELD(killCountTable);
  FIELD(deathCountTable);
  FIELD(damageRecords);
  FIELD(resourceGatheredCount);
  FIELD(itemCraftedCount);
  FIELD(shopItemUsedCount);
  FIELD(switches);
  FIELD(variables);
  FIELD(countdownTimers);
  FIELD(mapLocationData);
  FIELD(enterStageArgs);
  FIELD(missionData);
  FIELD(entityModifierData);
  FIELD(enableFog);
  FIELD(fogRemoval);
  FIELD(enablePlayerInput);
  FIELD(enablefortressEffect);
  FIELD(mapRandomSeed);
  FIELD(mapPreGenId);
  FIELD(uiDisabled);
  FIELD(commandDisabled);
  FIELD(cameraStartDragPos);
  FIELD(lastTriggerDesc);
  FIELD(globalBuffData);
  FIELD(powerSave);
  FIELD(bgmOverride);
  FIELD(lastSaveTime);
  FIELD(hasLootBox);
  FIELD(hasResourceBox);
  FIELD(uiLootBoxCDTimer);
  FIELD(uiResourceBoxCDTimer);
}

void StageData::OnAfterRead() {
  // The restored effects add their discounts again.
  globalBuffData.craftingRecipeIngredientsQuantityDiscount = 0;
  // A new record gets its list from the member's initializer, but a read may leave the reference
  // null. This restores the rule that the list exists, so rewards can be added without a check.
  if (!bonusReward) bonusReward = MakeRef<List<GameReward>>();
}

}  // namespace tide
