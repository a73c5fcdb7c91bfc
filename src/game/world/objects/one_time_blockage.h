#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class Animator;

/// Plays its animation once: at its own pace when it is first created, and in an instant when it is restored.
class OneTimeBlockage : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(OneTimeBlockage, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;

 protected:
  void OnWake() override;

 private:
  Handle<Animator> animator_;
};

}  // namespace tide
