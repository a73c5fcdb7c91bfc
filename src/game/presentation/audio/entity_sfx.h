#pragma once

#include "game/presentation/audio/play_sfx.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

class Entity;

/// Plays the setups that are named after what happens to its entity, and those that its clips ask for.
class EntitySFX : public PlaySFX, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(EntitySFX, PlaySFX)

 public:
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

 protected:
  virtual void SetupEvent(Entity& entity);
  virtual void RemoveEvent(Entity& entity);
  /// Starts or ends playing "OnSelected" when the player taps the entity.
  void ListenToTaps(bool listen);

 private:
  Handle<Entity> entity_;
};

/// Also plays the setup that is named after each state that the unit enters.
class UnitSFX : public EntitySFX {
  REFLECTED(UnitSFX, EntitySFX)

 protected:
  void SetupEvent(Entity& entity) override;
  void RemoveEvent(Entity& entity) override;
};

/// Also sounds each time the resource is collected from.
class ResourcesSFX : public EntitySFX {
  REFLECTED(ResourcesSFX, EntitySFX)

 protected:
  void SetupEvent(Entity& entity) override;
  void RemoveEvent(Entity& entity) override;
};

/// Also answers the player's taps and orders.
class PlayerUnitSFX : public EntitySFX {
  REFLECTED(PlayerUnitSFX, EntitySFX)

 protected:
  void SetupEvent(Entity& entity) override;
  void RemoveEvent(Entity& entity) override;
};

}  // namespace tide
