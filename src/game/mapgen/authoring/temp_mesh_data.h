#pragma once

#include "engine/render/mesh.h"

namespace tide {

/// A mesh that grows triangle by triangle, each with three vertices of its own.
struct TempMeshData {
  using Triangle = std::array<MeshVertex, 3>;

  void ClearAll() { *this = {}; }
  void CopyTriangle(const MeshData& mesh, int i1, int i2, int i3, int submesh);
  /// Reverses the corners if they face away from `faceNormal`.
  void AddTriangle(Triangle corners, Vec3 faceNormal, int submesh);
  Ref<Mesh> ToMesh(std::string name) const;

  /// Each holds its normal and its texture coordinates.
  List<MeshVertex> vertices;
  List<uint32_t> triangles;
  /// The caller adds a list for each sub-mesh before its triangles.
  List<List<uint32_t>> subIndices;

 private:
  void Append(const Triangle& corners, int submesh);
};

}  // namespace tide
