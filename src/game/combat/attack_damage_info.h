#pragma once

#include "engine/engine.h"

namespace tide {

class AttackerComponent;
class Entity;
class IWeaponEffect;

/// One hit. The target rewrites `damage` to the amount that it really takes.
struct AttackDamageInfo {
  /// A record that every target ignores.
  static AttackDamageInfo NoDamage() { return {.success = false}; }

  Handle<Entity> source;
  Handle<Entity> target;
  Handle<AttackerComponent> weapon;
  bool success = true;
  /// Set by the target: this hit takes its last hit point.
  bool isTargetDead = false;
  /// Negative heals.
  float damage = 0;
  /// Added after all scaling.
  float bonusDamage = 0;
  /// The key into the armour table.
  std::string attackType;
  List<Ref<IWeaponEffect>> damageEffects;
};

struct DamageEventArgs {
  AttackDamageInfo& damageInfo;
};

}  // namespace tide
