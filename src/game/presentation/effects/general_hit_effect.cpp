/*
 * Listens to the attackable component from the moment the entity is created, and turns each
 * reported hit into an untracked effect at the target.
 */
#include "game/presentation/effects/general_hit_effect.h"

#include "game/combat/attackable_component.h"
#include "game/presentation/effects/vfx.h"
#include "game/presentation/effects/vfx_player.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(GeneralHitEffect) { FIELD(damagingEffect); }

void GeneralHitEffect::OnEntityCreated() {
  GetComponent<AttackableComponent>()->BeingAttacked.AddOnce(this, &GeneralHitEffect::OnBeingAttacked);
}

void GeneralHitEffect::OnBeingAttacked(const DamageEventArgs& args) {
  const AttackDamageInfo& hit = args.damageInfo;
  if (!hit.target) return;
  // The effect takes the attacker's facing. Damage without a source has none, so the effect stays
  // unturned.
  const Quat rotation = hit.source ? hit.source->object()->rotation() : Quat::identity;
  VFXPlayer::CreateIndependentEffect(damagingEffect, {hit.target->position(), rotation, hit.target->object()});
}

}  // namespace tide
