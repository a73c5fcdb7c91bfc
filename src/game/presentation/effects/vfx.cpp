/*
 * Runs one pooled visual from start to return. StartEffect stores the request and calls Begin, at
 * once or through the delay timer; Begin places the object, applies the kind of visual and starts
 * the stop timer. StopEffect, called by that timer or from outside, undoes the visual and gives
 * the object back to the pool. The timers are made at wake, so a start before that has none to
 * use.
 */
#include "game/presentation/effects/vfx.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/core/timing/timer.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/presentation/effects/particle_player.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"

namespace tide {

namespace {
constexpr float kUnsetEffectTime = 10;
}

REFLECT(VFX) {
  FIELD(effectType);
  FIELD(effectTime);
  FIELD(effectDelay);
  FIELD(freezeRotation);
  FIELD(flipRotation);
  FIELD(addRandomOffset);
  FIELD(onTop);
  FIELD(particleStopType);
  FIELD(materialEffectColor);
  FIELD(newMaterial);
  FIELD(useOriginalTexture);
}

void VFX::OnWake() {
  if (effectType == VisualEffectType::Particle) {
    if (const Handle<ParticleSystem> system = GetComponentInChildren<ParticleSystem>()) {
      // The player sits beside the first particle system, which may be on a child of this object.
      particlePlayer_ = system->AddOrGetComponent<ParticlePlayer>();
      particlePlayer_->ParticleSystemStopped.Add(this, &VFX::OnParticleSystemStopped);
    }
  }
  playSFX_ = GetComponent<PlaySFX>();
  // Both special values must be replaced before the stop timer is made below, as it is given its
  // length there.
  if (effectTime == 0) effectTime = kUnsetEffectTime;
  if (effectTime == -1) effectTime = kMaxFloat;
  delayTimer_ = MakeRef<Timer>(effectDelay);
  delayTimer_->TimerAction.Add(this, &VFX::Begin);
  stopEffectTimer_ = MakeRef<Timer>(effectTime);
  stopEffectTimer_->TimerAction.Add(this, &VFX::StopEffect);
  initRotation_ = object()->rotation();
}

void VFX::OnFrame() {
  if (freezeRotation) object()->SetRotation(initRotation_);
}

void VFX::StartEffect(const VisualEffectInfo& info) {
  info_ = info;
  running_ = true;
  // A restart must not be cut short by a timer left from the start before it.
  StopTimers();
  if (effectDelay <= 0) {
    Begin();
    return;
  }
  // Systems that began to play as the object left the pool must wait too.
  if (particlePlayer_) particlePlayer_->Stop(ParticleStopBehavior::StopEmittingAndClear);
  delayTimer_->Restart();
}

void VFX::Begin() {
  // Asked for now rather than at the start, so that a delayed effect appears where its source is
  // after the delay.
  info_.updatePosition(info_);
  Place();
  switch (effectType) {
    case VisualEffectType::Particle:
      if (particlePlayer_) particlePlayer_->Play();
      break;
    case VisualEffectType::MaterialColor: Tint(); break;
    case VisualEffectType::ChangeMaterial:
      if (const auto entity = RTSExtensions::GetRootEntity(info_.target))
        entity->SetModelMaterial(newMaterial, useOriginalTexture);
      break;
  }
  if (playSFX_) playSFX_->Play(0);
  stopEffectTimer_->Restart();
}

void VFX::Place() {
  Vec3 point = info_.position;
  // The offset is flattened, so it shifts the point sideways but never up or down.
  if (addRandomOffset) point += Random::InsideUnitSphere().WithY(0);
  object()->SetPosition(onTop ? GameUtils::GetVFXPosition(point) : point);
  if (freezeRotation) return;
  // The half turn is applied about the world's up axis, after the requested rotation.
  object()->SetRotation(flipRotation ? Quat::AngleAxis(180, Vec3::up) * info_.rotation : info_.rotation);
}

void VFX::Tint() {
  const auto renderer = info_.target ? info_.target->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
  if (!renderer) return;
  material_ = renderer->material();
  // A delayed call left from an earlier tint would turn the new one white too soon.
  tweener_.Kill();
  material_->SetColor(materialEffectColor);
  tweener_ = Tweens::DelayedCall(effectTime, {nullptr, [material = material_] { material->SetColor(Color::white); }});
}

void VFX::Untint() {
  if (!material_) return;
  tweener_.Kill();
  // The material is let go here, so a second call does nothing.
  std::exchange(material_, nullptr)->SetColor(Color::white);
}

void VFX::OnParticleSystemStopped() {
  // Stops that come after the return to the pool or during the start delay are ignored.
  if (running_ && !delayTimer_->Active()) stopEffectTimer_->Restart();
}

void VFX::StopEffect() {
  switch (effectType) {
    case VisualEffectType::Particle:
      if (particlePlayer_) particlePlayer_->Stop(particleStopType);
      break;
    case VisualEffectType::MaterialColor: Untint(); break;
    case VisualEffectType::ChangeMaterial:
      if (const Handle<Entity> entity = RTSExtensions::GetRootEntity(info_.target)) entity->ResetModelMaterial();
      break;
  }
  if (playSFX_) playSFX_->StopLast();
  // An effect that is already back is not released twice.
  if (running_) ReturnToPool();
}

void VFX::ReturnToPool() {
  // Cleared first, so that a particle stop caused by the release does not start the timer again.
  running_ = false;
  StopTimers();
  if (const Handle<ObjectPoolManager> pools = ObjectPoolManager::Instance()) {
    pools->ReleaseObject(object());
    // An aura may have been parented to a unit, and must not stay below it while it waits in the
    // pool.
    object()->SetParent(pools->root());
  }
  // Raised last, when listeners already see the effect as not running.
  VisualEffectStopped.SafeInvoke(*this, {});
}

void VFX::StopTimers() {
  for (const Ref<Timer>& timer : {delayTimer_, stopEffectTimer_}) {
    if (timer->Active()) timer->Stop();
  }
}

}  // namespace tide
