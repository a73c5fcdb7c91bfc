#include "game/presentation/effects/projectile_vfx_player.h"

#include "game/presentation/effects/vfx.h"
#include "game/world/game_utils.h"

namespace tide {

namespace {
constexpr Vec3 kAboveFloor{0, 0.01f, 0};
}

REFLECT(ProjectileVFXPlayer) { FIELD(floorEffect); }

void ProjectileVFXPlayer::OnEnable() { CreateEffect(floorEffect, {.position = position()}); }

void ProjectileVFXPlayer::OnFrame() {
  for (Handle<VFX> effect : instanceDict_.Get(floorEffect)) {
    // Straight below it: a lobbed shell leans along its arc, and a ray along its own up lands far from it.
    if (effect) effect->object()->SetPosition(GameUtils::GetGroundedPosition(position()) + kAboveFloor);
  }
}

void ProjectileVFXPlayer::OnDisable() {
  // An unloading scene takes its effects with it.
  if (!SceneTeardown::InProgress()) DestroyEffect(floorEffect);
  Super::OnDisable();
}

}  // namespace tide
