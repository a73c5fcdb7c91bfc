/*
 * Cuts a polygon into triangles that all share its first corner.
 */
#include "game/core/geometry/mesh_util.h"

namespace tide {

List<int> MeshUtil::GetTriangleIndexes(const List<int>& quadIndexes) {
  List<int> triangles;
  // Corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3; fewer than three corners give nothing.
  for (int i = 0; i + 2 < quadIndexes.count(); ++i) {
    triangles.AddRange(std::array{quadIndexes[0], quadIndexes[i + 1], quadIndexes[i + 2]});
  }
  return triangles;
}

}  // namespace tide
