/*
 * Lists, for reflection, the fields of the actions that create, select, move and change entities,
 * and ties their ids and indexes to what they refer to. It also decides which fields matter for
 * the current settings and checks places in the squad. Derived actions build on the selection of
 * their base, so a change to the selection rules reaches removals and orders as well.
 */
#include "game/stage/triggers/params/entity_action_params.h"

#include "game/core/global_var.h"

namespace tide {

REFLECT(SpawnActionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(quantity);
  FIELD(quantity_var);
  FIELD(allowStacking);
  FIELD(isForCutscene);
  FIELD(isEnemyHero);
}

REFLECT(SpawnSpecialEventActionParams) {
  FIELD(waveId).RefersTo(TriggerDomain::kVariable);
  FIELD(maxWave);
  FIELD(modifierType);
  FIELD(modifierValue);
}

REFLECT(EntitySelectionParams) {
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(property);
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(characterId);
}

REFLECT(EntityRemovalParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(quantity);
}

// Killing and removing take the same fields from EntityRemovalParams and differ only by type.
REFLECT(KillEntityActionParams) {}

REFLECT(RemoveEntityActionParams) {}

REFLECT(OrderActionParams) {
  FIELD(command);
  FIELD(area).RefersTo(TriggerDomain::kLocation);
  FIELD(destination).RefersTo(TriggerDomain::kLocation);
  FIELD(quantity);
}

REFLECT(AddItemToMainCampActionParams) {
  FIELD(itemId).RefersTo("SurvivalItemConfig");
  FIELD(quantity);
  FIELD(modifyGatherCount);
}

REFLECT(AddItemToInventoryItemSettings) {
  FIELD(itemId).RefersTo("SurvivalItemConfig");
  FIELD(quantity);
  FIELD(specificCharacter);
  FIELD(characterId);
}

REFLECT(AddItemToInventoryActionParams) { FIELD(list); }

REFLECT(AddCharacterActionParams) {
  FIELD(charId).RefersTo("CharacterConfig");
  FIELD(location).RefersTo(TriggerDomain::kLocation);
}

REFLECT(StatusEffectModifier) {
  FIELD(id).RefersTo("StatusEffectConfig");
  FIELD(value);
  FIELD(percentage);
}

REFLECT(TriggerPropertyFloat) {
  FIELD(enabled);
  FIELD(value);
}

REFLECT(TriggerPropertyBool) {
  FIELD(enabled);
  FIELD(value);
}

REFLECT(TriggerPropertyStatusEffect) {
  FIELD(enabled);
  FIELD(value);
}

REFLECT(SetEntityPropetyActionParams) {
  FIELD(existingEntities);
  FIELD(newEntities);
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(property);
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(hpPercentage);
  FIELD(invincible);
  FIELD(attackable);
  FIELD(selectable);
  FIELD(movementEnabled);
  FIELD(behaviourEnabled);
  FIELD(statusEffect);
  FIELD(statusEffect2);
  FIELD(statusEffect3);
}

REFLECT(MoveLocationActionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(mode);
  FIELD(target).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(property);
}

REFLECT(PlayAnimParams) {
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(property);
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(animName);
  FIELD(loop);
  FIELD(faceLocation);
  FIELD(faceLocationId).RefersTo(TriggerDomain::kLocation);
  FIELD(setRotation);
  FIELD(targetRotation);
}

namespace {

// -1 stands for no particular hero, and the upper bound is exclusive: if MaxPlayerUnit were 4, -1
// to 3 would pass and 4 would be reported.
void CheckSquadPlace(int characterId, ContentCheck& check) {
  if (characterId < -1 || characterId >= GlobalVar::MaxPlayerUnit) check.Fail("characterId is no place in the squad");
}

}  // namespace

void EntitySelectionParams::CheckContent(ContentCheck& check) const { CheckSquadPlace(characterId, check); }

// Follows the precedence of the selection. With an `entityId`, type, property and `characterId`
// are hidden; with only a `characterId` of 2, type, property and `team` are; with neither, nothing
// is.
TriggerParams::Fields EntitySelectionParams::HiddenFields() const {
  Fields hidden = Unless(useOthers(), {"entityType", "property"});
  hidden.AddRange(Unless(!useCharacterId(), {"team"}));
  hidden.AddRange(Unless(!useEntityId(), {"characterId"}));
  return hidden;
}

// A new command that takes a destination must be added here, or its field stays hidden.
bool OrderActionParams::needDestination() const {
  using enum TriggerCommandType;
  return command == AttackMoveTo || command == MoveTo || command == Teleport;
}

// Extends the base's list instead of replacing it: Stop with an `entityId` hides `destination`
// besides type, property and `characterId`.
TriggerParams::Fields OrderActionParams::HiddenFields() const {
  Fields hidden = Super::HiddenFields();
  hidden.AddRange(Unless(needDestination(), {"destination"}));
  return hidden;
}

// Checks every entry, whether or not `specificCharacter` is set; the default of -1 passes.
void AddItemToInventoryActionParams::CheckContent(ContentCheck& check) const {
  for (const AddItemToInventoryItemSettings& entry : list) CheckSquadPlace(entry.characterId, check);
}

// The two modes exclude each other, so one group is hidden at a time: `target` in Entity mode, the
// three entity fields in Location mode.
TriggerParams::Fields MoveLocationActionParams::HiddenFields() const {
  Fields hidden = Unless(isLocationMode(), {"target"});
  hidden.AddRange(Unless(isEntityMode(), {"entityId", "entityType", "property"}));
  return hidden;
}

// Each facing field shows only while its own flag is set and the other is not. With both flags
// set, or neither, `faceLocationId` and `targetRotation` are both hidden.
TriggerParams::Fields PlayAnimParams::HiddenFields() const {
  Fields hidden = Unless(!useEntityId(), {"entityType", "property"});
  hidden.AddRange(Unless(faceLocation && !setRotation, {"faceLocationId"}));
  hidden.AddRange(Unless(setRotation && !faceLocation, {"targetRotation"}));
  return hidden;
}

}  // namespace tide
