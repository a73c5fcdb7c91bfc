#pragma once

#include "game/world/stats/multiplier_set.h"

namespace tide {

class Entity;
class Unit;

/// The stats through which effects, skills, research and items change one entity for one life. Those that a
/// component must know of at once are pushed to it whenever they change.
class EntityStatModifierCollection : public Object {
 public:
  explicit EntityStatModifierCollection(Handle<Entity> entity);
  EntityStatModifierCollection(const EntityStatModifierCollection&) = delete;

  /// None if the entity is no unit.
  Handle<Unit> unit() const;

  /// Passes the collecting speed on to the unit's work and animation.
  void UpdateCollectingTime();

  Handle<Entity> entity;

  StatModifierFloat collectingSpeedMultiplier{1};
  StatModifierFloat visionMultiplier{1};
  StatModifierFloat starveHpReductionMultiplier{1};
  StatModifierFloat upkeepModifier{0};
  StatModifierFloat hpRecoveryMultiplier{1};
  StatModifierFloat movementSpeedMultiplier{1};
  StatModifierFloat weaponMovementSpeedMultiplier{1, StatModifierCalculationType::Multiplicative};
  HpMultiplierSet hpMultipliers;
  MultiplierSet damageMultipliers;
  /// By armour id.
  Map<std::string, MultiplierSet> specificArmorDamageMultiplierLookup;
  StatModifierFloat defenseDamageAdditiveMultiplier{0};
  StatModifierFloat healingItemEffectMultiplier{1};
  StatModifierFloat reusableItemProbability{0};
  StatModifierFloat campfireTemperatureDecreaseRateMultiplier{1};
  StatModifierFloat deployableSetupTimeDiscount{0};
  StatModifierFloat deployableHpModifier{0};
  StatModifierFloat expMultiplier{1};
  StatModifierFloat attackTargetPriorityModifier{0};
  StatModifierFloat weaponDurabilityMultipliers{1};
  StatModifierFloat deployableDurabilityMultipliers{1};
  StatModifierFloat adReviveHpMultiplier{1};
  StatModifierFloat autoReviveHpMultiplier{1};
  StatModifierFloat autoReviveTimeMultiplier{1};
  StatModifierInt inventorySlotCapacity{0};
  StatModifierBool unaffectedByTemperature{false};
  StatModifierBool unaffectedByWeaponMovementSpeedModifier{false};
  StatModifierBool noHunger{false};
  StatModifierBool noDurabilityConsumption{false};
  StatModifierBool noVisionPenalty{false};
  StatModifierBool stun{false};
  StatModifierBool invincible{false};

 private:
  void Announce();
  void UpdateVision();
  void UpdateMaxHp();
  void UpdateMovementSpeed();
  void UpdateHunger();
  void UpdateUpkeep();
  void UpdateWeaponDurability();
  void UpdateDeployableDurability();
  void UpdateInvincibility();
};

}  // namespace tide
