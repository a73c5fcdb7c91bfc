#pragma once

#include "game/combat/attack_damage_info.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class HitPoint;
class IAttackableDamageModifier;
class StatusEffectHandler;

class IAttackable {
 public:
  virtual ~IAttackable() = default;
  virtual void AttackBy(AttackDamageInfo& info) = 0;
};

/// Where an entity takes its hits.
class AttackableComponent : public RTSEntityBehavior, public IAttackable {
  REFLECTED(AttackableComponent, RTSEntityBehavior)

 public:
  void AttackBy(AttackDamageInfo& info) override;

  Handle<HitPoint> hp() const;
  bool isDead() const;
  Handle<StatusEffectHandler> effectHandler() const;

  /// After scaling, before the hit points drop.
  Event<Object&, const DamageEventArgs&> BeingAttacked;
  List<Ref<IAttackableDamageModifier>> damageModifiers;
  /// Whether weapons and effects may affect the entity, and whether weapons may choose it.
  bool isAttackable = true;
  bool isTargetable = true;

 private:
  /// The share of a hit that the entity and its weapon let through.
  float DefenseFactor() const;

  mutable Handle<HitPoint> hp_;
};

}  // namespace tide
