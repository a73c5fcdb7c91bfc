#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class ParticleBeam;

/// Holds a beam on its target until it is stopped, and hits harder the longer it lasts.
class LavaGun : public AttackerComponent {
  REFLECTED(LavaGun, AttackerComponent)

 public:
  AttackDamageInfo GetDamageInfo(Handle<Entity> victim) override;

 protected:
  void OnWake() override;
  Ref<IIntervalAction> GetAttackIntervalAction() override;
  Steps GetAttackActions() override;
  void OnAttackSequenceStopped() override;

 private:
  void StartBeam();
  void Burn();
  /// Empty when the row has none.
  const List<int>& DamageList() const;

  Handle<ParticleBeam> beam_;
  int hitCount_ = 0;
  bool reportedMissingList_ = false;
};

}  // namespace tide
