/*
 * Registers the fields of the survival records for reflection, nearly all under their member
 * names, and gives the equipped weapon typed access over its savable slot.
 */
#include "game/world/records/survival_records.h"

#include "game/combat/active_skill.h"
#include "game/core/timing/timer.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_item_data.h"

namespace tide {

REFLECT(SurvivalInventoryData) {
  FIELD(storageData);
  FIELD(cooldownTimer);
}

REFLECT(SurvivalConsumptionData) {
  FIELD(hunger);
  FIELD(lastHungerMaxTime);
}

REFLECT(SurvivalDeployingData) {
  FIELD(deployable);
  FIELD(deployTimer);
}

REFLECT(CharacterStageData) {
  FIELD(reviveState);
  FIELD(timer);
}

REFLECT(SurvivalActorData) {
  FIELD(actorProfile);
  // The key is spelled out, so renaming the private member leaves it unchanged.
  FIELD_AS("_equippedWeaponSavable", equippedWeaponSavable_);
  FIELD(activeSkillData);
  FIELD(inventory);
  FIELD(consumptionData);
  FIELD(deployData);
  FIELD(lastWeaponId);
  FIELD(characterStageData);
}

// Reads the savable at each call and keeps no second pointer beside it, so a weapon put there by
// SetEquippedWeapon is seen at once.
Ref<SurvivalWeaponData> SurvivalActorData::equippedWeapon() const {
  return equippedWeaponSavable_.Value().As<SurvivalWeaponData>();
}

void SurvivalActorData::SetEquippedWeapon(const Ref<SurvivalWeaponData>& weapon) {
  equippedWeaponSavable_.SetValue(weapon);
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
