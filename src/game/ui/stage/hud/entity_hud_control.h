#pragma once

#include "engine/engine.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class Entity;
class EntityHUD;
struct EntityDisappearEventArgs;

/// Gives its entity a heads-up display for as long as it lives.
class EntityHudControl : public Component, public IEntityCreatedListener {
  REFLECTED(EntityHudControl, Component)

 public:
  Handle<EntityHUD> hudTemplate;
  /// The action buttons show from the start.
  bool ShowOnStart = false;

  void OnEntityCreated() override;
  /// Removes the display and lets go of the entity.
  virtual void Reset();

 protected:
  void OnTeardown() override { StopListening(); }
  virtual void HandleOnEntityDisappearing(Entity& sender, const EntityDisappearEventArgs& args);
  /// Makes the display and binds it to the entity. False in a scene without the panel.
  bool CreateHud();
  void RemoveHud();

  Handle<EntityHUD> hud_;
  Handle<Entity> entity_;

 private:
  void StopListening();
};

}  // namespace tide
