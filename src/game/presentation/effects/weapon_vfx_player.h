#pragma once

#include "game/presentation/effects/vfx_player.h"

namespace tide {

class AttackerComponent;
struct AttackHitEventArgs;

/// Shows the effects of the attacker on its object: wind-up, muzzle, launch, hit and miss.
class WeaponVFXPlayer : public VFXPlayer {
  REFLECTED(WeaponVFXPlayer, VFXPlayer)

 public:
  Handle<VFX> weaponAttackStartEffect;
  bool weaponAttackStartEffectUseFiringPosition = false;
  Handle<VFX> weaponAttackEffect;
  Handle<VFX> weaponAttackOnTargetEffect;
  Handle<VFX> weaponLaunchEffect;
  Handle<VFX> weaponHitEffect;
  /// Shown only by a weapon that has a hit effect too.
  Handle<VFX> weaponMissEffect;

 protected:
  void OnWake() override;

 private:
  void OnAttackStarted();
  void OnAttackFirstLaunched();
  void OnAttackLaunched();
  void OnAttackStopped();
  void OnAttackHit(const AttackHitEventArgs& args);
  VisualEffectInfo AtFiringPoint() const;

  Handle<AttackerComponent> attacker_;
};

}  // namespace tide
