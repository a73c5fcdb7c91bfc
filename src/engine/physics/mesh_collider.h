#pragma once

#include "engine/physics/collider.h"

namespace tide {

class BoundsTree;
class Mesh;

/// The surface of a mesh, for shaped ground and the map tools. It has no inside. Without a mesh of its own it
/// takes the walkable ground of a `Terrain` on its object.
class MeshCollider : public Collider {
  REFLECTED(MeshCollider, Collider)

 public:
  const Ref<Mesh>& mesh() const { return mesh_; }
  void SetMesh(Ref<Mesh> mesh);
  /// A convex one is solid: it stands for the box around the mesh.
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  Convex WorldShape() const override;
  void VisitTriangles(const Bounds& region, const TriangleVisitor& visit) const override;
  bool hasTriangles() const override { return !convex_ || !mesh_; }

 protected:
  void OnWake() override;

 private:
  Ref<Mesh> mesh_;
  bool convex_ = false;
  /// The mesh's triangles by place, made when they are first asked for.
  mutable Ref<BoundsTree> triangles_;
};

}  // namespace tide
