#pragma once

#include "engine/particles/particle_system.h"
#include "game/core/quality/game_quantity_level.h"

namespace tide {

/// Lets the quality level and the camera's zoom switch the decorative particles below it on and off.
class ParticleEffectController : public Component {
  REFLECTED(ParticleEffectController, Component)

 public:
  MEMBER_ENUM(ParticleStopType, Pause, Stop, DisableBehaviour, SetSceneObjectInactive);

  bool active() const { return active_; }
  virtual void SetActive(bool value);
  void HandleOnQualityLevelChange(GameQuantityLevel level) { SetActive(level >= gameQuantityLevel); }

  /// The lowest level at which the particles show.
  GameQuantityLevel gameQuantityLevel = GameQuantityLevel::Low;
  ParticleStopType particleStopType = ParticleStopType::Pause;
  /// Only the first system below it is switched, with its children, rather than each one.
  bool UseRootParticleController = true;

 protected:
  void OnWake() override;
  void OnTeardown() override;

  List<Handle<ParticleSystem>> particleSystems_;

 private:
  void Switch(ParticleSystem& system, bool on);

  bool active_ = false;
  /// Whether each system switched off played when its object was shown, as authored: while off it does not, so that
  /// showing the object again does not bring back what the quality level or the zoom turned off.
  Map<Handle<ParticleSystem>, bool> playOnEnable_;
};

/// Grass that shows a random moment of its particles and then freezes.
class GrassTimer : public ParticleEffectController {
  REFLECTED(GrassTimer, ParticleEffectController)

 protected:
  void OnWake() override;
  void OnFirstFrame() override;

 private:
  Routine Freeze();

  float psTime_ = 0;
  float mCurrentTime_ = 0;
};

}  // namespace tide
