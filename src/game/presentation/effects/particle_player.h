#pragma once

#include "engine/particles/particle_system.h"

namespace tide {

/// Plays and stops the particle systems at and below its object as one.
class ParticlePlayer : public Component {
  REFLECTED(ParticlePlayer, Component)

 public:
  void Play();
  void Stop(ParticleStopBehavior stopBehavior);

  bool autoPlay = false;
  /// Raised once for each play, when the first system has stopped.
  Event<> ParticleSystemStopped;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(ParticleStopBehavior::StopEmittingAndClear); }

 private:
  void OnParticleSystemStopped();

  List<Handle<ParticleSystem>> particles_;
  bool stopped_ = true;
};

}  // namespace tide
