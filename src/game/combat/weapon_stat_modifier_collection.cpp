/*
 * Passes changes in a weapon's buffs on to the weapon and to its entity's listeners, through the
 * update action that the constructor gives to a stat.
 */
#include "game/combat/weapon_stat_modifier_collection.h"

#include "game/combat/attacker_component.h"
#include "game/world/entity/entity.h"

namespace tide {

WeaponStatModifierCollection::WeaponStatModifierCollection(Handle<AttackerComponent> weapon) : weapon(weapon) {
  damageMultipliers.SetUpdateAction({this, &WeaponStatModifierCollection::Announce});
  attackCooldownMultiplier.SetUpdateAction({this, &WeaponStatModifierCollection::UpdateCooldown});
  defenseAdditiveMultiplier.SetUpdateAction({this, &WeaponStatModifierCollection::UpdateCooldown});
  rangeModifier.SetUpdateAction({this, &WeaponStatModifierCollection::UpdateRange});
}

void WeaponStatModifierCollection::Announce() { weapon->entity()->RaiseEntityStatModifierChangedEvent(); }

void WeaponStatModifierCollection::UpdateCooldown() {
  // The weapon is updated before the change is announced, so that a listener that reads it back
  // finds the new state.
  weapon->UpdateCooldownInterval();
  Announce();
}

void WeaponStatModifierCollection::UpdateRange() {
  weapon->UpdateRange();
  Announce();
}

}  // namespace tide
