/*
 * Warms the pool with the death effect at wake, then plays it when the entity dies. The effect is
 * started untracked, so this player neither stops it nor hears of its end.
 */
#pragma once

#include "game/presentation/effects/vfx_player.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

/// Shows an effect where its entity dies.
class EntityVFXPlayer : public VFXPlayer, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(EntityVFXPlayer, VFXPlayer)

 public:
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  Handle<VFX> deathEffect;

 protected:
  void OnWake() override { PreloadVFX(deathEffect); }

 private:
  void OnEntityDeath() { CreateIndependentEffect(deathEffect, {.position = position()}); }
};

}  // namespace tide
