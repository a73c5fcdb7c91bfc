/*
 * Places a beam at its origin and sizes it by the level distance to its target. Starting sets both
 * ends, and the frame updates then follow whichever ends are set to be followed, until the beam is
 * stopped. The origin is always updated before the destination, since the length is measured from
 * where the beam now stands. Turning the beam is left to the caller, through `LookAtDestination`.
 */
#include "game/presentation/particles/particle_beam.h"

#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"

namespace tide {

REFLECT(ParticleBeam) {
  FIELD(FollowOrigin);
  FIELD(FollowTarget);
  FIELD(defaultDistance);
  FIELD(onTop);
  FIELD(distanceControlMode);
  FIELD(beamEnd);
  FIELD(duration);
}

void ParticleBeam::OnWake() {
  particle_ = GetComponentInChildren<ParticleSystem>(true);
  particle_->stopAction = ParticleStopAction::Callback;
  particle_->Stopped.Add(this, [this] { ParticleStopped.SafeInvoke(*this, {particle_}); });
  particleSpeed_ = particle_->startSpeed.max;
  // Read once, as authored, because `Stretch` may later overwrite the system's own lifetime.
  paritcleLifeTime_ = particle_->startLifetime.max;
}

void ParticleBeam::StartBeam(Handle<Entity> target, Vec3 originPoint) {
  if (!target) return;
  // A beam that is its own particle object may not have woken yet.
  if (!particle_) object()->SetActive(true);
  originPosition_ = originPoint;
  // Has to be filled before `UpdateDestination`, which reads it unchecked.
  attackingTarget_.emplace(target);
  UpdateOrigin();
  UpdateDestination();
  particle_->object()->SetActive(true);
  particle_->Play();
}

void ParticleBeam::StartBeam(Handle<Entity> target, Handle<SceneObject> originObject) {
  origin_ = originObject;
  // The position is read before the target is checked, so the origin object must exist even when
  // there is no target.
  StartBeam(target, originObject->position());
}

void ParticleBeam::StopBeam() {
  // Emptying this is what stops the frame updates, and it is done even if the beam has never
  // woken.
  attackingTarget_.reset();
  if (!particle_) return;
  particle_->Stop();
  particle_->object()->SetActive(false);
}

void ParticleBeam::LookAtDestination() { object()->LookAt(destination_, object()->up()); }

void ParticleBeam::SimulateBeam() {
  particle_->Play();
  particle_->Simulate(duration);
}

void ParticleBeam::OnFrame() {
  if (!attackingTarget_) return;
  if (FollowOrigin) UpdateOrigin();
  if (FollowTarget) UpdateDestination();
}

Vec3 ParticleBeam::Shown(Vec3 point) const { return onTop ? GameUtils::GetVFXPosition(point) : point; }

void ParticleBeam::UpdateOrigin() {
  if (origin_) originPosition_ = origin_->position();
  object()->SetPosition(Shown(originPosition_));
}

void ParticleBeam::UpdateDestination() {
  const Handle<Entity> target = attackingTarget_->entity();
  // When the target is gone, the beam keeps its last destination and length.
  if (!target) return;
  // The target is taken at the origin's height, so the beam stays level however tall or high up
  // the target is.
  destination_ = Shown(target->position().WithY(originPosition_.y));
  Stretch((destination_ - position()).WithY(0).magnitude());
}

void ParticleBeam::Stretch(float distance) {
  // A distance of 4 with the default of 0.8 gives 5, so `defaultDistance` must not be 0. The ratio
  // replaces the scale and does not multiply it, so calling this every frame does not build up.
  const float ratio = distance / defaultDistance;
  Vec3 scale = object()->localScale();
  switch (distanceControlMode) {
    case BeamDistanceControlMode::ScaleX: scale.x = ratio; break;
    case BeamDistanceControlMode::ScaleZ: scale.z = ratio; break;
    case BeamDistanceControlMode::StartLifeTime:
      particle_->startLifetime.min = particle_->startLifetime.max = distance / (particleSpeed_ * paritcleLifeTime_);
      break;
  }
  object()->SetLocalScale(scale);
  if (beamEnd) beamEnd->SetLocalScale({scale.x, scale.y, ratio});
}

}  // namespace tide
