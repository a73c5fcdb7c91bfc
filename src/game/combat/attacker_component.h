#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class Timer;
class WeaponConfig;

/// A weapon of a unit.
class AttackerComponent : public RTSEntityBehavior {
  REFLECTED(AttackerComponent, RTSEntityBehavior)

 public:
  void ApplyWeaponConfig(Ref<WeaponConfig> config);
  /// The seconds until it can attack again.
  float cooldown();
  void SetCooldown(float seconds);
  const Ref<Timer>& cooldownTimer();

  Ref<WeaponConfig> weaponConfig;
  float range = 0;
  float cooldownInterval = 0;

 private:
  Ref<Timer> cooldownTimer_;
};

}  // namespace tide
