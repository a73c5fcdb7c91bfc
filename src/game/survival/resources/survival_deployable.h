#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Wears a deployed turret or trap down with each attack it launches.
class SurvivalDeployable : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(SurvivalDeployable, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;

  /// The launches that use up all its hit points; 0 for no wear.
  float durability = 0;

 private:
  void OnAttackLaunched();
};

}  // namespace tide
