/*
 * Plays a lightning attack as a list of timed steps that is laid out in full before the first beam
 * starts. Each possible bounce has three steps: ChooseJump picks a target, StartJumpBeam draws a
 * beam to it, and HitJumpTarget hits it and moves the chain's position there. The steps share the
 * chain's state, and once `stopChaining_` is set the remaining bounces do nothing. The beams are
 * kept between attacks and indexed by jump, with 0 for the one from the gun.
 */
#include "game/combat/weapons/electric_gun.h"

#include "game/combat/area_damage.h"
#include "game/core/extensions.h"
#include "game/core/object_pool_manager.h"
#include "game/core/timing/interval_action.h"
#include "game/data/combat/weapon_config.h"
#include "game/presentation/particles/particle_beam.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

constexpr int kBeamsKeptReady = 3;

Ref<IIntervalAction> Step(Action<> work, float after = 0) { return MakeRef<TimerIntervalAction>(work, after); }

}  // namespace

REFLECT(ElectricGun) {
  FIELD(beamTemplate);
  FIELD(beamTravelTime);
}

void ElectricGun::OnEnable() { GetBeam(kBeamsKeptReady - 1); }

void ElectricGun::OnDisable() {
  // The beams hang under the pool's root and not under the weapon, so they have to be destroyed
  // here. Some may be gone already.
  for (const Handle<ParticleBeam>& beam : std::exchange(beams_, {})) {
    if (beam) Destroy(beam->object());
  }
}

Handle<ParticleBeam> ElectricGun::GetBeam(int index) {
  // Fills the list up to the index: asking for 4 when there are three beams makes two more.
  while (!beams_.HasIndex(index)) {
    beams_.Add(Instantiate(beamTemplate, ObjectPoolManager::Instance()->root()));
    beams_.back()->object()->SetActive(false);
  }
  return beams_[index];
}

void ElectricGun::InitWeapon() {
  Super::InitWeapon();
  // The weapon's config must carry parameters of this type.
  const auto& parameters = *weaponConfig->GetParameters<WeaponConfig::ElectricGunParams>();
  bounceRadius_ = parameters.bounceRadius;
  bounceCount_ = parameters.bounceCount;
}

void ElectricGun::StartAttack() {
  stopChaining_ = false;
  bounceIdx_ = 0;
  for (const Handle<ParticleBeam>& beam : beams_) beam->object()->SetActive(true);
  Super::StartAttack();
}

void ElectricGun::StopAttack() {
  Super::StopAttack();
  for (const Handle<ParticleBeam>& beam : beams_) beam->object()->SetActive(false);
}

ElectricGun::Steps ElectricGun::GetAttackActions() {
  // The first target counts as chosen, so no bounce comes back to it.
  chosen_ = {targetEntity()};
  previousChainPosition_ = target->targetPosition();
  nextChainTarget_ = nullptr;
  lastChainTarget_ = targetEntity();

  Steps steps{Step({this, &ElectricGun::StartFirstBeam}, attackInterval),
              Step({this, &ElectricGun::HitFirstTarget}, beamTravelTime)};
  // Two bounces give ten steps: two for the first target, six for the jumps and two for the last
  // beam.
  for (int i = 0; i < bounceCount_; ++i) {
    steps.AddRange(
        Steps{Step({this, &ElectricGun::ChooseJump}), Step({this, &ElectricGun::StartJumpBeam}), JumpHitStep()});
  }
  steps.AddRange(Steps{Step({this, &ElectricGun::PrepareLastBeam}), Step({this, &ElectricGun::StartJumpBeam})});
  return steps;
}

Ref<IIntervalAction> ElectricGun::JumpHitStep() {
  const Ref<IIntervalAction> step = Step({this, &ElectricGun::HitJumpTarget}, beamTravelTime);
  // Checked as the wait begins, so that a chain with no valid target does not sit out the travel
  // time. The listener holds a Handle because a Ref would make the step keep itself alive.
  step->actionStarted.Add(this, [this, self = Handle<IIntervalAction>(step)] {
    if (RTSExtensions::IsValid(nextChainTarget_)) return;
    stopChaining_ = true;
    self->Stop();
  });
  return step;
}

void ElectricGun::StartFirstBeam() {
  if (!targetEntity()) return;
  GetBeam(0)->StartBeam(targetEntity(), firingPointTransform());
  GetBeam(0)->LookAtDestination();
}

void ElectricGun::HitFirstTarget() {
  if (targetEntity()) OnHit(targetEntity());
  // The launch is reported even if the target is gone by now.
  HandleAttackLaunched(0);
}

Handle<Entity> ElectricGun::FindBounceTarget() const {
  const List<Handle<Entity>> inReach =
      EntitiesInSphere(previousChainPosition_, bounceRadius_).Where([this](Handle<Entity> other) {
        return !chosen_.Contains(other) && CanAffectEntity(other);
      });
  // Nearest to where the chain is, not to the gun.
  return GameUtils::Nearest(inReach, previousChainPosition_);
}

void ElectricGun::ChooseJump() {
  if (stopChaining_) return;
  nextChainTarget_ = FindBounceTarget();
  stopChaining_ = !nextChainTarget_;
  if (stopChaining_) return;
  // Kept apart from `nextChainTarget_`, which is emptied when a search finds nobody, because the
  // last beam still needs it.
  lastChainTarget_ = nextChainTarget_;
  chosen_.Add(nextChainTarget_);
  ++bounceIdx_;
}

void ElectricGun::StartJumpBeam() {
  const Handle<ParticleBeam> beam = GetBeam(bounceIdx_);
  if (!RTSExtensions::IsValid(nextChainTarget_)) stopChaining_ = true;
  if (stopChaining_) return;
  // The beam leaves from the last place struck, raised or lowered to the height of the firing
  // point.
  beam->StartBeam(nextChainTarget_, previousChainPosition_.WithY(firingPosition().y));
  beam->LookAtDestination();
}

void ElectricGun::HitJumpTarget() {
  if (!RTSExtensions::IsValid(nextChainTarget_)) stopChaining_ = true;
  if (stopChaining_) return;
  // Read before the hit, which may end the target. The next search and beam start from here.
  previousChainPosition_ = nextChainTarget_->position();
  OnHit(nextChainTarget_);
}

void ElectricGun::PrepareLastBeam() {
  // Lifts the stop so that StartJumpBeam can run once more, towards the last entity chosen, or the
  // first target if there was no jump. No hit step follows.
  stopChaining_ = false;
  ++bounceIdx_;
  nextChainTarget_ = lastChainTarget_;
}

}  // namespace tide
