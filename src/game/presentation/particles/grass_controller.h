#pragma once

#include "engine/particles/particle_system.h"

namespace tide {

/// Alternates two copies of a grass system, so that one of them is always growing.
class GrassController : public Component {
  REFLECTED(GrassController, Component)

 public:
  /// Shows and plays the copy again after one particle's lifetime.
  void WaitNextGrass(Handle<ParticleSystem> ps) { StartRoutine(Regrow(ps)); }

  Handle<ParticleSystem> grassParticle;

 protected:
  void OnFirstFrame() override;

 private:
  Handle<ParticleSystem> MakeCopy(const std::string& copyName);
  Routine Regrow(Handle<ParticleSystem> ps);

  Handle<ParticleSystem> psOne_;
  Handle<ParticleSystem> psTwo_;
  float loopTime_ = 0;
};

/// On the grass template: hides its copy when that has stopped, and tells the controller.
class GrassChild : public Component {
  REFLECTED(GrassChild, Component)

 public:
  void Init(GrassController& controller);

 private:
  void OnParticleSystemStopped();

  Handle<ParticleSystem> ps_;
  Handle<GrassController> grassController_;
};

}  // namespace tide
