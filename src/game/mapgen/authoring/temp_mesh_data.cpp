/*
 * Collects loose triangles into a list of indices per sub-mesh, which ToMesh then joins into one
 * mesh.
 */
#include "game/mapgen/authoring/temp_mesh_data.h"

namespace tide {

void TempMeshData::CopyTriangle(const MeshData& mesh, int i1, int i2, int i3, int submesh) {
  Append({mesh.vertices[i1], mesh.vertices[i2], mesh.vertices[i3]}, submesh);
}

void TempMeshData::AddTriangle(Triangle corners, Vec3 faceNormal, int submesh) {
  const auto side = [&](int to) { return (corners[to].position - corners[0].position).normalized(); };
  // Only the sign of the dot product counts. Swapping the first and last corner reverses the
  // winding and keeps each corner's own data.
  if (Dot(Cross(side(1), side(2)), faceNormal) < 0) std::ranges::reverse(corners);
  Append(corners, submesh);
}

void TempMeshData::Append(const Triangle& corners, int submesh) {
  for (const MeshVertex& corner : corners) {
    subIndices[submesh].Add(vertices.count());
    triangles.Add(vertices.count());
    vertices.Add(corner);
  }
}

Ref<Mesh> TempMeshData::ToMesh(std::string name) const {
  MeshData data{.vertices = vertices};
  for (const List<uint32_t>& indices : subIndices) {
    // The run starts where the indices end so far, so it is added before them: lists of 6 and 3
    // indices give runs at 0 and 6, with materials 0 and 1.
    data.subMeshes.Add({data.indices.count(), indices.count(), data.subMeshes.count()});
    data.indices.AddRange(indices);
  }
  const Ref<Mesh> mesh = Mesh::Create(std::move(data));
  mesh->name = std::move(name);
  return mesh;
}

}  // namespace tide
