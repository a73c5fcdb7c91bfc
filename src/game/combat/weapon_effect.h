#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class IAttackable;
class StatusEffect;
class StatusEffectHandler;

/// Something that a weapon does to an entity besides hurting it.
class IWeaponEffect {
 public:
  virtual ~IWeaponEffect() = default;
  virtual void ApplyEffect(IAttackable& target, Handle<Entity> source) = 0;
};

/// Gives the target a status effect.
class WeaponStatusEffect : public IWeaponEffect {
 public:
  explicit WeaponStatusEffect(std::string effectId) : effectId(std::move(effectId)) {}

  void ApplyEffect(IAttackable& target, Handle<Entity> source) override;
  static void ApplyStatusEffect(StatusEffectHandler& handler, const Ref<StatusEffect>& statusEffect);

  std::string effectId;
};

}  // namespace tide
