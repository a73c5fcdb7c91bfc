#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

struct EntityMorphEventArgs;
struct StageEventArgs;

/// On an entity whose death loses the stage: the camera jumps to it, and the stage ends a moment later.
class OnDeathGameOver : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(OnDeathGameOver, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;

  /// In scaled seconds.
  float gameOverDelay = 2;

 protected:
  void OnWake() override;

 private:
  void OnEntityDeath();
  void OnEntityMorphed(Entity& from, const EntityMorphEventArgs& args);
  void OnRestore(const StageEventArgs& args);
  void HandOver(Handle<Entity> successor) const;
};

}  // namespace tide
