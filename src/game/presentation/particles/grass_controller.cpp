/*
 * Runs two copies of the template through the same cycle: play, stop, hide, wait one lifetime,
 * play again. The first starts at once and the second after one wait, which sets them apart. A
 * copy's stop callback hands it back to the controller, which does the waiting.
 */
#include "game/presentation/particles/grass_controller.h"

namespace tide {

REFLECT(GrassController) { FIELD(grassParticle); }

REFLECT(GrassChild) {}

void GrassController::OnFirstFrame() {
  psOne_ = MakeCopy("psOne");
  psTwo_ = MakeCopy("psTwo");
  psTwo_->object()->SetActive(false);
  // Has to be set before the wait is started, which would otherwise last 0 seconds.
  loopTime_ = grassParticle->startLifetime.max;
  WaitNextGrass(psTwo_);
}

Handle<ParticleSystem> GrassController::MakeCopy(const std::string& copyName) {
  const Handle<ParticleSystem> copy = Instantiate(grassParticle, object());
  copy->object()->SetName(copyName);
  copy->object()->SetActive(true);
  copy->AddOrGetComponent<GrassChild>()->Init(*this);
  return copy;
}

Routine GrassController::Regrow(Handle<ParticleSystem> ps) {
  // The routine belongs to the controller and not to the copy, which is inactive throughout the
  // wait.
  co_await WaitSeconds(loopTime_);
  ps->object()->SetActive(true);
  ps->Play();
}

void GrassChild::Init(GrassController& controller) {
  grassController_ = &controller;
  ps_ = GetComponent<ParticleSystem>();
  // Asks the system to report its stop, without which the cycle would end after one play.
  ps_->stopAction = ParticleStopAction::Callback;
  ps_->Stopped.AddOnce(this, &GrassChild::OnParticleSystemStopped);
  ps_->Play();
}

void GrassChild::OnParticleSystemStopped() {
  object()->SetActive(false);
  if (grassController_) grassController_->WaitNextGrass(ps_);
}

}  // namespace tide
