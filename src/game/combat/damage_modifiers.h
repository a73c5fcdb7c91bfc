#pragma once

#include "engine/engine.h"

namespace tide {

class ArmorConfig;
struct AttackDamageInfo;

/// Rewrites the damage of a hit on its way to the hit points.
class IAttackableDamageModifier {
 public:
  virtual ~IAttackableDamageModifier() = default;
  virtual void ModifiyDamage(AttackDamageInfo& info) = 0;
};

/// Scales a hit by what the armour's row lists for its attack type.
class UnitArmorDamageModifier : public IAttackableDamageModifier {
 public:
  explicit UnitArmorDamageModifier(Ref<ArmorConfig> armorConfig) : armorConfig(std::move(armorConfig)) {}
  void ModifiyDamage(AttackDamageInfo& info) override;

  Ref<ArmorConfig> armorConfig;
};

/// Scales every hit while a boss defends.
class BossArmorDamageModifier : public IAttackableDamageModifier {
 public:
  explicit BossArmorDamageModifier(float multiplier = 1) : mulitplier(multiplier) {}
  void ModifiyDamage(AttackDamageInfo& info) override;

  float mulitplier;
};

}  // namespace tide
