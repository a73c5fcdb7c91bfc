#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class ParticleBeam;

/// Lightning that strikes the target and then jumps on to the nearest entity it has not struck yet.
class ElectricGun : public AttackerComponent {
  REFLECTED(ElectricGun, AttackerComponent)

 public:
  bool attackCanBeInterrupted() const override { return false; }
  void InitWeapon() override;
  void StopAttack() override;

  Handle<ParticleBeam> beamTemplate;
  /// From a beam's start to its hit.
  float beamTravelTime = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void StartAttack() override;
  Steps GetAttackActions() override;

 private:
  Handle<ParticleBeam> GetBeam(int index);
  Handle<Entity> FindBounceTarget() const;
  Ref<IIntervalAction> JumpHitStep();
  void StartFirstBeam();
  void HitFirstTarget();
  void ChooseJump();
  void StartJumpBeam();
  void HitJumpTarget();
  void PrepareLastBeam();

  List<Handle<ParticleBeam>> beams_;
  float bounceRadius_ = 0;
  int bounceCount_ = 0;

  // The running attack.
  bool stopChaining_ = false;
  int bounceIdx_ = 0;
  List<Handle<Entity>> chosen_;
  Vec3 previousChainPosition_;
  Handle<Entity> nextChainTarget_;
  Handle<Entity> lastChainTarget_;
};

}  // namespace tide
