/*
 * Ties the death effect to the root entity above this object: it listens for that entity's death
 * from creation until the entity disappears, when the listener is removed again.
 */
#include "game/presentation/effects/entity_vfx_player.h"

#include "game/presentation/effects/vfx.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(EntityVFXPlayer) { FIELD(deathEffect); }

void EntityVFXPlayer::OnEntityCreated() {
  RTSExtensions::GetRootEntity(object())->EntityDeath.AddOnce(this, &EntityVFXPlayer::OnEntityDeath);
}

void EntityVFXPlayer::OnEntityDisappearing() {
  RTSExtensions::GetRootEntity(object())->EntityDeath.Remove(this, &EntityVFXPlayer::OnEntityDeath);
}

}  // namespace tide
