/*
 * Plays sounds for the events of the attacker on the same object and, between SetupUnitEvent and
 * RemoveUnitEvent, for the clip events of a unit's model. Without an attacker the clip events
 * still work.
 */
#include "game/presentation/audio/weapon_sfx.h"

#include "game/combat/attacker_component.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(WeaponSFX) {}

void WeaponSFX::OnWake() {
  Super::OnWake();
  const Handle<AttackerComponent> attacker = GetComponent<AttackerComponent>();
  if (!attacker) return;
  attacker->AttackFirstLaunched.Add(this, [this] { Play("AttackFirstLaunched", true); });
  attacker->AttackLaunched.Add(this, [this] { Play("AttackLaunched", true); });
  attacker->AttackStopped.Add(this, &WeaponSFX::StopLast);
  attacker->AttackHit.Add(
      this, [this](const AttackHitEventArgs& args) { Play(args.entity ? "AttackHit" : "AttackMiss", args.hit); });
}

// An unknown name becomes -1, which BeginPlay refuses without logging an error.
void WeaponSFX::Play(const std::string& sfxName, Vec3 pos) { Play(SFXNameToIndex(sfxName), pos); }

void WeaponSFX::SetupUnitEvent(Handle<Unit> unit) { ListenToAnimationEvents(unit->model, true); }

void WeaponSFX::RemoveUnitEvent(Handle<Unit> unit) { ListenToAnimationEvents(unit->model, false); }

}  // namespace tide
