/*
 * Collects the particle systems below it on waking, registers with the manager, and switches them
 * in the way `particleStopType` asks. Quality changes and the zoom both end in `SetActive`, so the
 * later call wins. The grass variant builds on the same list: it seeds its first system on waking,
 * and on its first frame starts a routine that moves it to a random age and pauses it.
 */
#include "game/presentation/particles/particle_effect_controller.h"

#include "game/presentation/particles/particle_effect_manager.h"

namespace tide {

namespace {
constexpr float kGrassGrowingTime = 0.5f;
}

REFLECT(ParticleEffectController) {
  FIELD(gameQuantityLevel);
  FIELD(particleStopType);
  FIELD(UseRootParticleController);
}

REFLECT(GrassTimer) {}

void ParticleEffectController::OnWake() {
  particleSystems_ = GetComponentsInChildren<ParticleSystem>();
  // The first system stands for the rest, as `Switch` goes through its children itself.
  if (UseRootParticleController && !particleSystems_.empty()) particleSystems_.resize(1);
  if (const auto manager = ParticleEffectManager::Instance()) manager->Add(this);
}

void ParticleEffectController::OnTeardown() {
  if (ParticleEffectManager::Exists()) ParticleEffectManager::Instance()->Remove(this);
}

void ParticleEffectController::SetActive(bool value) {
  active_ = value;
  // In this mode only the component is switched; `Switch` returns at once and leaves the systems
  // alone.
  if (particleStopType == ParticleStopType::DisableBehaviour) SetEnabled(value);
  for (Handle<ParticleSystem> system : particleSystems_) {
    if (system) Switch(*system, value);
  }
}

void ParticleEffectController::Switch(ParticleSystem& system, bool on) {
  if (particleStopType == ParticleStopType::DisableBehaviour) return;
  if (particleStopType == ParticleStopType::SetSceneObjectInactive) system.object()->SetActive(on);
  for (Handle<ParticleSystem> part : system.GetComponentsInChildren<ParticleSystem>(true)) {
    // Only the first value seen is kept. A part authored as true is recorded and set to false;
    // switching off again finds false but does not overwrite the record, so switching on restores
    // true.
    playOnEnable_.TryAdd(part, part->playOnEnable);
    part->playOnEnable = on && playOnEnable_.At(part);
  }
  if (on) {
    system.Play();
  } else if (particleStopType == ParticleStopType::Pause) {
    system.Pause();
  } else if (particleStopType == ParticleStopType::Stop) {
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  }
}

void GrassTimer::OnWake() {
  // Has to come first, as it fills the list used below.
  Super::OnWake();
  if (particleSystems_.empty()) return;
  psTime_ = particleSystems_[0]->startLifetime.max;
  particleSystems_[0]->randomSeed = static_cast<uint32_t>(Random::Range(kMinInt, kMaxInt));
}

void GrassTimer::OnFirstFrame() {
  if (!particleSystems_.empty()) StartRoutine(Freeze());
}

Routine GrassTimer::Freeze() {
  const Handle<ParticleSystem> grass = particleSystems_[0];
  mCurrentTime_ = Random::Range(0.0f, psTime_);
  // With a lifetime of 6 and a draw of 2, the grass starts at 2 seconds, grows for 0.5 and freezes
  // at 2.5, so neighbouring patches differ.
  grass->Simulate(mCurrentTime_);
  grass->Play();
  co_await WaitSeconds(kGrassGrowingTime);
  // The system may have been destroyed during the wait.
  if (grass) grass->Pause();
}

}  // namespace tide
