#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class AttackShape;

/// Hits what is inside its shape at each timing. It aims at a point, so the target may dodge or die meanwhile.
class AttackShapeWeapon : public AttackerComponent {
  REFLECTED(AttackShapeWeapon, AttackerComponent)

 public:
  using AttackerComponent::AttackRoutine;
  Ref<IIntervalAction> AttackRoutine(Handle<Entity> victim) override;

  Handle<AttackShape> attackArea;

 protected:
  void OnWake() override;
  Steps GetAttackActions() override;

 private:
  void Sweep(int index);
};

}  // namespace tide
