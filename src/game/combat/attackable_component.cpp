#include "game/combat/attackable_component.h"

#include "game/combat/damage_modifiers.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"

namespace tide {

REFLECT(AttackableComponent) {}

Handle<HitPoint> AttackableComponent::hp() const {
  if (!hp_) hp_ = GetComponent<HitPoint>();
  return hp_;
}

bool AttackableComponent::isDead() const { return hp()->value() <= 0; }

void AttackableComponent::AttackBy(AttackDamageInfo& info) {
  if (!info.success || info.damage == 0) return;
  const std::string source = info.source ? info.source->entityConfigId() : std::string();
  if (info.damage < 0) {
    hp()->Add(-info.damage, source);
    return;
  }
  for (const Ref<IAttackableDamageModifier>& modifier : damageModifiers) modifier->ModifiyDamage(info);
  info.isTargetDead = hp()->value() - (info.damage + info.bonusDamage) <= 0;
  BeingAttacked.Invoke(*this, {info});
  hp()->Subtract(info.damage + info.bonusDamage, source);
}

}  // namespace tide
