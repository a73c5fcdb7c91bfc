#pragma once

#include "engine/engine.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class Entity;

/// Gives its entity a heads-up display for as long as it lives.
class EntityHudControl : public Component, public IEntityCreatedListener {
  REFLECTED(EntityHudControl, Component)

 public:
  void OnEntityCreated() override;
  /// Removes the display and lets go of the entity.
  virtual void Reset();

 protected:
  Handle<Entity> entity_;
};

}  // namespace tide
