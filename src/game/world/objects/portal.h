#pragma once

#include "game/world/areas/effect_aura.h"

namespace tide {

class MapLocation;

/// Sends the heroes that step into its aura to a location, or to the base station.
class Portal : public Component {
  REFLECTED(Portal, Component)

 public:
  Portal();
  void TeleportEntity(Entity& traveller, Vec3 destination) const;

  std::function<bool(Entity&)> canEnter;
  Handle<MapLocation> destinationLocation;
  bool teleportToBase = false;
  /// Ends what a unit was doing.
  bool stopCommand = true;

 protected:
  void OnWake() override;

 private:
  Vec3 destination() const;
  void OnEntityEnterAura(const EffectAura::EntityAuraEventArgs& args);

  Handle<EffectAura> effectAura_;
};

}  // namespace tide
