#pragma once

#include "game/presentation/effects/vfx_player.h"

namespace tide {

/// Keeps an effect on the floor beneath a flying projectile.
class ProjectileVFXPlayer : public VFXPlayer {
  REFLECTED(ProjectileVFXPlayer, VFXPlayer)

 public:
  Handle<VFX> floorEffect;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace tide
