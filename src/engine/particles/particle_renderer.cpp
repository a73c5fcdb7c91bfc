/*
 * Turns each living particle into one draw item, all sharing one mesh, material and texture and
 * differing in matrix and colour. The particles are computed anew for each `Collect`, and `Place`
 * fits them to the viewpoint of the list.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace tide {

REFLECT(ParticleRenderer) {
  FIELD(mesh);
  FIELD(texture);
  FIELD(facing);
  FIELD(stretch);
}

Handle<ParticleSystem> ParticleRenderer::system() const {
  // Looked up on first need and again whenever the handle is empty.
  if (!system_) system_ = GetComponent<ParticleSystem>();
  return system_;
}

Bounds ParticleRenderer::bounds() const { return system() ? system()->bounds() : Bounds{position(), {}}; }

void ParticleRenderer::Collect(DrawList& list) {
  if (!system()) return;
  DrawItem item;
  item.mesh = mesh ? mesh.get() : Mesh::Quad().get();
  item.material = MaterialAt(0);
  item.texture = texture.get();
  for (const Particle& particle : system()->GetParticles()) {
    item.matrix = Place(particle, list.viewpoint());
    item.color = particle.color;
    list.Add(item);
  }
}

Quat ParticleRenderer::Turn(const Particle& particle, Quat viewRotation) const {
  const float angle = particle.rotation;
  switch (facing) {
    case ParticleFacing::Camera: return viewRotation * Quat::Euler(0, 0, angle);
    case ParticleFacing::Velocity: {
      // The flight as seen in the view, without its depth. Straight up on screen is (0, 1), which
      // gives 90 degrees and points the particle's x axis upwards.
      const Vec2 onScreen = (viewRotation.inverse() * particle.velocity).xy();
      return viewRotation * Quat::Euler(0, 0, std::atan2(onScreen.y, onScreen.x) * kRadToDeg);
    }
    case ParticleFacing::Ground: return Quat::Euler(90, angle, 0);
    case ParticleFacing::Upright: return Quat::Euler(0, angle, 0);
    case ParticleFacing::Tumble: return Quat::Euler(angle, angle * 1.7f, angle * 0.6f);
  }
  return Quat::identity;
}

Mat4 ParticleRenderer::Place(const Particle& particle, const Viewpoint& viewpoint) const {
  Vec3 scale = Vec3::one * particle.size;
  if (facing == ParticleFacing::Velocity) {
    // Only the speed across the screen counts: size 0.2, speed 10 and stretch 0.05 give a length
    // of 0.2 + 0.5 = 0.7.
    scale.x += (viewpoint.rotation.inverse() * particle.velocity).xy().magnitude() * stretch;
  }
  return Mat4::TRS(particle.position, Turn(particle, viewpoint.rotation), scale);
}

}  // namespace tide
