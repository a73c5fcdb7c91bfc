#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/object_pool_manager.h"
#include "game/presentation/effects/visual_effect_info.h"

namespace tide {

class Material;
class ParticlePlayer;
class PlaySFX;
class Timer;

struct VisualEffectEventArgs {};

/// A short-lived visual: particles, or a tint or another material on a model. It comes from the object pool, runs
/// for its time and goes back by itself.
class VFX : public Component, public IPoolableObject {
  REFLECTED(VFX, Component)

 public:
  MEMBER_ENUM(VisualEffectType, Particle, MaterialColor, ChangeMaterial);

  void StartEffect(const VisualEffectInfo& info);
  void StopEffect();
  /// From a start until it is back in the pool.
  bool running() const { return running_; }

  void OnEnterPool() override { object()->SetActive(false); }
  void OnExitPool() override { object()->SetActive(true); }
  void OnPreloaded() override {}

  Event<VFX&, const VisualEffectEventArgs&> VisualEffectStopped;
  VisualEffectType effectType = VisualEffectType::Particle;
  /// Seconds until it stops itself. 0 means 10, and -1 never.
  float effectTime = 5;
  float effectDelay = 0;
  /// Keeps the rotation that it woke with.
  bool freezeRotation = false;
  /// Faces the other way.
  bool flipRotation = false;
  /// Lands up to one unit to the side.
  bool addRandomOffset = true;
  /// Moves towards the camera, so that it draws over the scene.
  bool onTop = false;
  ParticleStopBehavior particleStopType = ParticleStopBehavior::StopEmittingAndClear;
  Color materialEffectColor;
  Ref<Material> newMaterial;
  bool useOriginalTexture = false;

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnTeardown() override { StopTimers(); }

 private:
  void Begin();
  void Place();
  void Tint();
  void Untint();
  void OnParticleSystemStopped();
  void ReturnToPool();
  void StopTimers();

  Handle<ParticlePlayer> particlePlayer_;
  Ref<Material> material_;
  Tween tweener_;
  Ref<Timer> delayTimer_;
  Ref<Timer> stopEffectTimer_;
  VisualEffectInfo info_;
  bool running_ = false;
  Handle<PlaySFX> playSFX_;
  Quat initRotation_;
};

}  // namespace tide
