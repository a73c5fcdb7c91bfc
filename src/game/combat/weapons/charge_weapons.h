#pragma once

#include "game/combat/weapons/collider_weapon.h"

namespace tide {

/// Carries its unit straight through the target while its volumes are open.
class RhinoAttack : public ColliderWeapon {
  REFLECTED(RhinoAttack, ColliderWeapon)

 public:
  /// Charges the way its unit faces as the charge starts, not at where the target stands by then: for a charge whose
  /// path was shown on the ground while the unit took aim, so that leaving the path is a way out.
  bool keepHeading = false;

 protected:
  /// How far one charge goes.
  float distance() const { return range + 1; }
  virtual Vec3 GetDestination(Vec3 start, Vec3 direction) const { return start + direction * distance(); }

  void StartAttack() override;
  void OnFrame() override;
  void OnAttackSequenceStopped() override;

 private:
  bool attacking_ = false;
  Vec3 destination_;
};

/// A charge that stops short rather than leave the walkable ground.
class Attack_Boss01_roll : public RhinoAttack {
  REFLECTED(Attack_Boss01_roll, RhinoAttack)

 protected:
  Vec3 GetDestination(Vec3 start, Vec3 direction) const override;
};

}  // namespace tide
