#pragma once

#include "game/presentation/audio/play_sfx.h"

namespace tide {

class Unit;

/// Plays the setups that are named after the events of the attacker on its object.
class WeaponSFX : public PlaySFX {
  REFLECTED(WeaponSFX, PlaySFX)

 public:
  using PlaySFX::Play;
  /// Does nothing if there is no such setup.
  void Play(const std::string& sfxName, Vec3 pos);
  /// Starts and ends playing the sounds that the clips of the wielder ask for.
  void SetupUnitEvent(Handle<Unit> unit);
  void RemoveUnitEvent(Handle<Unit> unit);

 protected:
  void OnWake() override;
  /// It also hears its wielder's every footstep.
  bool ownsAnimationEvents() const override { return false; }
};

}  // namespace tide
