#pragma once

#include "game/combat/status_effects/status_effect_type.h"
#include "game/presentation/effects/vfx_player.h"

namespace tide {

class Entity;
class StatusEffect;

/// Shows one aura for each type of status effect that a unit is under.
class StatusEffectVFXPlayer : public VFXPlayer {
  REFLECTED(StatusEffectVFXPlayer, VFXPlayer)

 public:
  void HandleEnterStatusEffectVFX(StatusEffect& effect);
  void HandleExitStatusEffectVFX(StatusEffect& effect);

 private:
  Handle<Entity> entity();
  bool HasOthersOfType(StatusEffect& effect);

  Handle<Entity> entity_;
  /// The templates of the enter effects that were started, by the type of status effect.
  Map<StatusEffectType, List<Handle<VFX>>> auras_;
};

}  // namespace tide
