/*
 * Swaps a particle system for plain objects as soon as it is enabled. It plays the system, makes
 * one child object for each particle with the same mesh, material, size and rotation, and then
 * destroys the particle components and itself.
 */
#include "game/core/components/particle_to_scene_object.h"

#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/presentation/particles/particle_effect_controller.h"

namespace tide {
namespace {

/// Turned as the particle was drawn: a blade of grass stays upright, and one that faced the camera keeps facing its
/// view of the moment.
Handle<SceneObject> MakeStandIn(const Particle& particle, const ParticleRenderer& look, Quat view, int index) {
  const Handle<SceneObject> standIn = SceneObject::Create(fmt::format("particle_{}", index));
  const Handle<MeshRenderer> renderer = standIn->AddComponent<MeshRenderer>();
  // A renderer without a mesh gets a quad for each particle.
  renderer->mesh = look.mesh ? look.mesh : Mesh::Quad();
  renderer->SetSharedMaterial(look.sharedMaterial());
  standIn->SetPosition(particle.position);
  standIn->SetLocalScale(Vec3::one * particle.size);
  standIn->SetRotation(look.Turn(particle, view));
  return standIn;
}

}  // namespace

REFLECT(ParticleToSceneObject) {}

void ParticleToSceneObject::OnEnable() {
  const Handle<ParticleSystem> particleSystem = GetComponent<ParticleSystem>();
  const Handle<ParticleRenderer> look = GetComponent<ParticleRenderer>();
  particleSystem->Play();
  const Handle<Camera> camera = Camera::main();
  // Read once, so all objects are turned for the same view. Without a main camera the identity
  // rotation is used.
  const Quat view = camera ? camera->object()->rotation() : Quat::identity;
  int index = 0;
  for (const Particle& particle : particleSystem->GetParticles()) {
    MakeStandIn(particle, *look, view, index++)->SetParent(object());
  }
  // The renderer and the system are read throughout the loop, so they can go only now. This
  // component goes last.
  DestroyNow(look);
  DestroyNow(particleSystem);
  DestroyNow(GetComponent<GrassTimer>());
  DestroyNow(this);
}

}  // namespace tide
