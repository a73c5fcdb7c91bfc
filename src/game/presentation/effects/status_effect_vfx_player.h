#pragma once

#include "game/presentation/effects/vfx_player.h"

namespace tide {

class Entity;
class StatusEffect;

/// Shows one aura for each type of status effect that a unit is under.
class StatusEffectVFXPlayer : public VFXPlayer {
  REFLECTED(StatusEffectVFXPlayer, VFXPlayer)

 public:
  /// Both are called while the effect is among the entity's live ones.
  void HandleEnterStatusEffectVFX(StatusEffect& effect);
  void HandleExitStatusEffectVFX(StatusEffect& effect);

 private:
  Handle<Entity> entity();
  bool HasOthersOfType(StatusEffect& effect);

  Handle<Entity> entity_;
  /// The enter effects that were started, by the type of status effect.
  Map<int, List<Handle<VFX>>> auras_;
};

}  // namespace tide
