/*
 * Gives a mesh's triangles to the physics queries through a tree of their boxes. The tree is in
 * the mesh's own space, so it outlives any move of the object: `VisitTriangles` brings the region
 * into that space and the found triangles out into the world.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/bounds_tree.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"

namespace tide {
namespace {

Convex TriangleAt(const MeshData& data, int firstIndex, const Mat4& matrix) {
  const auto corner = [&](int i) { return matrix.MultiplyPoint(data.vertices[data.indices[firstIndex + i]].position); };
  return Convex::Triangle(corner(0), corner(1), corner(2));
}

Ref<BoundsTree> IndexTriangles(const MeshData& data) {
  const Ref<BoundsTree> tree = MakeRef<BoundsTree>();
  RandomGenerator shuffle;
  List<int> order;
  // Inserted row by row, as they stand in a mesh, they would make a list rather than a tree.
  for (int i = 0; i < data.triangleCount(); ++i) {
    // The number kept is where the triangle's indices start, so triangle 4 goes in as 12.
    order.Add(i * 3);
    std::swap(order.back(), order[shuffle.Range(0, i + 1)]);
  }
  for (int firstIndex : order) tree->Insert(TriangleAt(data, firstIndex, {}).bounds(), nullptr)->dataAsInt = firstIndex;
  return tree;
}

}  // namespace

REFLECT(MeshCollider) {
  FIELD(mesh_);
  FIELD(convex_);
}

void MeshCollider::OnWake() {
  const Handle<Terrain> terrain = GetComponent<Terrain>();
  if (!mesh_ && terrain) SetMesh(terrain->walkable);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // The leaves hold positions in the old mesh's indices, so the tree must go with it; the next
  // visit builds another.
  triangles_ = nullptr;
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

Convex MeshCollider::WorldShape() const {
  const Bounds local = mesh_ ? mesh_->bounds() : Bounds();
  return Convex::Box(object()->TransformPoint(local.center), local.extents() * object()->lossyScale(),
                     object()->rotation());
}

void MeshCollider::VisitTriangles(const Bounds& region, const TriangleVisitor& visit) const {
  if (!mesh_) return;
  if (!triangles_) triangles_ = IndexTriangles(mesh_->data());
  const Mat4& matrix = object()->localToWorld();
  // Adds 0.001 on each side, so that rounding in the transforms does not lose triangles flush with
  // the region.
  const Bounds padded{region.center, region.size + Vec3::one * 0.002f};
  triangles_->Query(padded.Transformed(matrix.inverse()),
                    [&](const btDbvtNode& leaf) { visit(TriangleAt(mesh_->data(), leaf.dataAsInt, matrix)); });
}

}  // namespace tide
