#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tide {

class ParticleSystem;
struct Particle;
struct Viewpoint;

/// How a particle is turned: to the camera, along its flight, flat on the ground, upright, or tumbling freely.
ENUM(ParticleFacing, Camera, Velocity, Ground, Upright, Tumble);

/// Draws the particle system of its object, as quads or as copies of a mesh.
class ParticleRenderer : public Renderer {
  REFLECTED(ParticleRenderer, Renderer)

 public:
  Bounds bounds() const override;
  void Collect(DrawList& list) override;
  /// How a particle is turned when drawn for a view turned so.
  Quat Turn(const Particle& particle, Quat viewRotation) const;

  Ref<Mesh> mesh;
  /// Drawn in place of the material's own.
  Ref<Texture> texture;
  ParticleFacing facing = ParticleFacing::Camera;
  /// With `Velocity`: a particle is longer by the way it flies in this many seconds.
  float stretch = 0.05f;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::Unlit(); }

 private:
  Handle<ParticleSystem> system() const;
  Mat4 Place(const Particle& particle, const Viewpoint& viewpoint) const;

  mutable Handle<ParticleSystem> system_;
};

}  // namespace tide
