/*
 * Keeps a beam on the target and burns it at a fixed interval. One attack step starts the beam and
 * another repeats the burn until the sequence is stopped, which also turns the beam off. The hit
 * count is shared state: it picks the entry of the damage list, so it goes up after a hit, not
 * before.
 */
#include "game/combat/weapons/lava_gun.h"

#include "game/core/timing/interval_action.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_formula.h"
#include "game/presentation/particles/particle_beam.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

constexpr float kBeamDelay = 0.1f;
constexpr int kForever = -1;

}  // namespace

REFLECT(LavaGun) {}

void LavaGun::OnWake() {
  Super::OnWake();
  beam_ = GetComponentInChildren<ParticleBeam>(true);
}

Ref<IIntervalAction> LavaGun::GetAttackIntervalAction() {
  return MakeRef<TimerIntervalAction>(nullptr, attackInterval, 0.0f, kForever);
}

LavaGun::Steps LavaGun::GetAttackActions() {
  // Each new sequence begins again at the first damage entry.
  hitCount_ = 0;
  return {MakeRef<TimerIntervalAction>(Action<>(this, &LavaGun::StartBeam), kBeamDelay),
          MakeRef<TimerIntervalAction>(Action<>(this, &LavaGun::Burn), attackInterval, 0.0f, kForever)};
}

void LavaGun::StartBeam() { beam_->StartBeam(targetEntity(), firingPointTransform()); }

void LavaGun::Burn() {
  // Without its list a hit has no amount: the hit is skipped, and the beam stays on.
  if (DamageList().empty()) {
    // The exchange sets the flag as it reads it, so the error is logged once, not at every burn.
    if (!std::exchange(reportedMissingList_, true)) {
      Log::Error("[LavaGun] No damageList in weapon row {}", weaponConfig->id);
    }
    return;
  }
  OnHit(targetEntity());
  HandleAttackLaunched(hitCount_);
  ++hitCount_;
}

AttackDamageInfo LavaGun::GetDamageInfo(Handle<Entity> victim) {
  const List<int>& damageList = DamageList();
  AttackDamageInfo info = Super::GetDamageInfo(victim);
  if (damageList.empty()) return info;
  // The index stops at the last entry: a list of 5, 8, 12 gives 5, 8, 12, 12 and so on.
  const int amount = damageList[std::min(hitCount_, damageList.count() - 1)];
  info.damage = GameFormula::GetWeaponDamage(info.source.get(), victim, *this, static_cast<float>(amount));
  return info;
}

const List<int>& LavaGun::DamageList() const {
  // Static, because a reference to it is returned.
  static const List<int> kNone;
  const auto parameters = weaponConfig->GetParameters<WeaponConfig::LavaGunParams>();
  return parameters ? parameters->damageList : kNone;
}

void LavaGun::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  beam_->StopBeam();
}

}  // namespace tide
