/*
 * Lists, for reflection, the fields of the actions that spawn entities and set their properties,
 * along with the small structs nested in them.
 */
#include "game/stage/triggers/entity_action_params.h"

namespace tide {

REFLECT(SpawnActionParams) {
  FIELD(location);
  FIELD(entityId);
  FIELD(team);
  FIELD(quantity);
  FIELD(quantity_var);
  FIELD(allowStacking);
  FIELD(isForCutscene);
  FIELD(isEnemyHero);
}

REFLECT(StatusEffectModifier) {
  FIELD(id);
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

// Here `value` is a whole StatusEffectModifier, so an effect's id and amounts sit one level deeper
// than the value of the float and bool properties.
REFLECT(TriggerPropertyStatusEffect) {
  FIELD(enabled);
  FIELD(value);
}

REFLECT(SetEntityPropetyActionParams) {
  FIELD(existingEntities);
  FIELD(newEntities);
  FIELD(location);
  FIELD(entityId);
  FIELD(entityType);
  FIELD(property);
  FIELD(team);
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

}  // namespace tide
