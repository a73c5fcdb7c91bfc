#pragma once

#include "engine/scene/component.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class VFX;
struct DamageEventArgs;

/// Shows an effect on its entity each time the attackable component of its object is hit.
class GeneralHitEffect : public Component, public IEntityCreatedListener {
  REFLECTED(GeneralHitEffect, Component)

 public:
  void OnEntityCreated() override;

  Handle<VFX> damagingEffect;

 private:
  void OnBeingAttacked(const DamageEventArgs& args);
};

}  // namespace tide
