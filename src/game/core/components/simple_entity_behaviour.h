#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// The base of a behaviour that runs from its entity's creation until the entity starts to disappear.
class SimpleEntityBehaviour : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(SimpleEntityBehaviour, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;

 protected:
  bool execute() const { return execute_; }

 private:
  void OnEntityWillDisappear() { execute_ = false; }

  bool execute_ = false;
};

/// Moves its object at a constant velocity.
class SimpleMove : public SimpleEntityBehaviour {
  REFLECTED(SimpleMove, SimpleEntityBehaviour)

 public:
  Vec3 speed;

 protected:
  void OnFrame() override;
};

}  // namespace tide
