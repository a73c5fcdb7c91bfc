/*
 * Gathers the particle systems once at wake and drives them as a group, while the first one alone
 * reports the end of a play.
 */
#include "game/presentation/effects/particle_player.h"

namespace tide {

REFLECT(ParticlePlayer) {
  FIELD(autoPlay);
  METHOD(Play);
}

void ParticlePlayer::OnWake() {
  particles_ = GetComponentsInChildren<ParticleSystem>();
  if (particles_.empty()) return;
  particles_[0]->stopAction = ParticleStopAction::Callback;
  particles_[0]->Stopped.Add(this, &ParticlePlayer::OnParticleSystemStopped);
}

void ParticlePlayer::OnEnable() {
  if (autoPlay) Play();
}

void ParticlePlayer::Play() {
  stopped_ = false;
  // The list already holds the systems below, so each is started without its children.
  for (Handle<ParticleSystem> system : particles_) {
    if (system) system->Play(false);
  }
}

void ParticlePlayer::Stop(ParticleStopBehavior stopBehavior) {
  for (Handle<ParticleSystem> system : particles_) {
    if (system) system->Stop(false, stopBehavior);
  }
}

void ParticlePlayer::OnParticleSystemStopped() {
  // Play clears the flag and the first stop sets it, so a second stop before the next play raises
  // nothing.
  if (!std::exchange(stopped_, true)) ParticleSystemStopped.SafeInvoke();
}

}  // namespace tide
