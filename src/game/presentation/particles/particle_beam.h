#pragma once

#include "engine/particles/particle_system.h"
#include "game/world/entity/entity_ref.h"

namespace tide {

struct ParticleEventArgs {
  Handle<ParticleSystem> particleSystem;
};

/// Stretches a particle system from an origin to a target entity, and keeps it there while both move.
class ParticleBeam : public Component {
  REFLECTED(ParticleBeam, Component)

 public:
  MEMBER_ENUM(BeamDistanceControlMode, ScaleX, ScaleZ, StartLifeTime);

  /// These do nothing without a target.
  void StartBeam(Handle<Entity> target, Vec3 originPoint);
  void StartBeam(Handle<Entity> target, Handle<SceneObject> originObject);
  void StopBeam();
  void LookAtDestination();
  void SimulateBeam();
  Vec3 destination() const { return destination_; }

  bool FollowOrigin = true;
  bool FollowTarget = true;
  /// The beam's length at a scale of 1.
  float defaultDistance = 0.8f;
  bool onTop = true;
  BeamDistanceControlMode distanceControlMode = BeamDistanceControlMode::ScaleX;
  Handle<SceneObject> beamEnd;
  /// The seconds that `SimulateBeam` skips.
  float duration = 1;
  Event<ParticleBeam&, const ParticleEventArgs&> ParticleStopped;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  void UpdateOrigin();
  void UpdateDestination();
  void Stretch(float distance);
  Vec3 Shown(Vec3 point) const;

  Handle<ParticleSystem> particle_;
  float particleSpeed_ = 0;
  float paritcleLifeTime_ = 0;
  /// Empty while the beam is stopped.
  std::optional<EntityRef> attackingTarget_;
  Handle<SceneObject> origin_;
  Vec3 originPosition_;
  Vec3 destination_;
};

}  // namespace tide
