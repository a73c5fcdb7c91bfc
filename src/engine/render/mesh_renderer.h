#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tide {

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
  REFLECTED(MeshRenderer, Renderer)

 public:
  Bounds bounds() const override;
  void Collect(DrawList& list) override;

  Ref<Mesh> mesh;
  /// The same shape in fewer triangles, for shadow maps.
  Ref<Mesh> coarseMesh;
  /// Multiplies the mesh's colours, without needing a material of its own.
  Color color = Color::white;

 protected:
  /// Unless a figure carries it, which soon moves it again.
  bool KeepsItsShape() const override;

 private:
  mutable Bounds worldBounds_;
  mutable Bounds meshBounds_;
  mutable std::optional<uint32_t> placementVersion_;
};

/// Draws a figure in one call: each vertex follows one of the `bones`, which are its rigid parts. A part whose
/// object is inactive is hidden.
class SkinnedMeshRenderer : public Renderer {
  REFLECTED(SkinnedMeshRenderer, Renderer)

 public:
  static constexpr int kMaxBones = 32;

  Bounds bounds() const override;
  void Collect(DrawList& list) override;
  /// The current pose, in the space of this object.
  Ref<Mesh> BakeMesh() const;

  Ref<Mesh> mesh;
  /// The same figure in fewer triangles, with the same bones; see `MeshRenderer::coarseMesh`.
  Ref<Mesh> coarseMesh;
  List<Handle<SceneObject>> bones;
  /// In the space of this object. Unless set, those of the mesh at rest.
  std::optional<Bounds> localBounds;

 private:
  List<Mat4> Pose() const;

  List<Mat4> pose_;
};

/// Merges the opaque mesh renderers below it into a few large meshes at its first frame. For scenery that never
/// moves, changes or disappears.
class StaticBatch : public Component {
  REFLECTED(StaticBatch, Component)

 public:
  /// Disables the renderers that it has merged.
  void Combine();

 protected:
  void OnFirstFrame() override { Combine(); }
};

}  // namespace tide
