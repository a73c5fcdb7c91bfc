#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tide {

/// Draws a ribbon through points, turned towards the camera. Its texture's u runs along it.
class LineRenderer : public Renderer {
  REFLECTED(LineRenderer, Renderer)

 public:
  Bounds bounds() const override;
  void Collect(DrawList& list) override;

  List<Vec3> positions;
  /// Otherwise the positions are relative to its object.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white;
  Color endColor = Color::white;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::Unlit(); }

 private:
  List<Vec3> WorldPoints() const;

  Ref<Mesh> ribbon_;
};

}  // namespace tide
