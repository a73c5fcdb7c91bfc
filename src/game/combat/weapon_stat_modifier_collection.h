#pragma once

#include "game/world/stats/multiplier_set.h"

namespace tide {

class AttackerComponent;

/// The buffs on one weapon, which last until it is unequipped. Its projectiles share them.
class WeaponStatModifierCollection : public Object {
 public:
  explicit WeaponStatModifierCollection(Handle<AttackerComponent> weapon);
  WeaponStatModifierCollection(const WeaponStatModifierCollection&) = delete;

  Handle<AttackerComponent> weapon;
  MultiplierSet damageMultipliers;
  StatModifierFloat defenseAdditiveMultiplier{0};
  StatModifierFloat attackCooldownMultiplier{1};
  StatModifierFloat effectRadiusModifier{0};
  StatModifierFloat rangeModifier{0};

 private:
  void Announce();
  void UpdateCooldown();
  void UpdateRange();
};

}  // namespace tide
