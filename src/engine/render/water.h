#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace tide {

/// A level sea at the height of its object. It finds its own shores: shallows and foam appear wherever a mesh on
/// the `shoreLayers` passes through the surface, so generated maps get them too.
class Water : public Renderer {
  REFLECTED(Water, Renderer)

 public:
  Bounds bounds() const override;
  void Collect(DrawList& list) override;

  Vec2 size{1000, 1000};
  /// Unless set, the layer "Floor".
  std::optional<LayerMask> shoreLayers;

 protected:
  Ref<Material> DefaultMaterial() const override;

 private:
  void UpdateShores();

  std::optional<size_t> shoreSignature_;
};

}  // namespace tide
