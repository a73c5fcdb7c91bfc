/*
 * Turns a hit on an attackable into a status effect on the entity at its root.
 */
#include "game/combat/weapon_effect.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

void WeaponStatusEffect::ApplyEffect(IAttackable& target, Handle<Entity> source) {
  const Handle<Entity> victim = RTSExtensions::GetRootEntity(target);
  // Each hit makes its own effect object, with `source` as its origin. A victim without a handler
  // is passed over.
  if (victim && victim->effectHandler())
    ApplyStatusEffect(*victim->effectHandler(), MakeRef<StatusEffect>(effectId, source));
}

void WeaponStatusEffect::ApplyStatusEffect(StatusEffectHandler& handler, const Ref<StatusEffect>& statusEffect) {
  handler.AddStatus(statusEffect, false);
}

}  // namespace tide
