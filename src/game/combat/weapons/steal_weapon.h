#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

/// Goes for the main camp alone, and takes items out of it instead of doing damage.
class StealWeapon : public AttackerComponent {
  REFLECTED(StealWeapon, AttackerComponent)

 public:
  using AttackerComponent::DealDamage;

  bool CanTargetEntity(Handle<Entity> other) const override;
  std::optional<GameUtils::TargetingRule> targetingRule() const override { return std::nullopt; }
  bool CanAffectEntity(Handle<Entity> other) const override { return CanTargetEntity(other); }
  AttackDamageInfo DealDamage(Handle<Entity> victim) override;
};

}  // namespace tide
