#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/mapgen/authoring/temp_mesh_data.h"

namespace tide {

/// Splits meshes by a plane. "Left" is the side that its normal points to; points on the plane count as right.
namespace MeshCutter {

struct Halves {
  TempMeshData left, right;
  /// A pair for each triangle that was split.
  List<Vec3> cutPoints;
};

Halves Split(const Mesh& mesh, const Plane& plane);
/// The left mesh and the right one, with the cut left open.
std::array<Ref<Mesh>, 2> Cut(const Mesh& mesh, const Plane& plane);
/// Where the plane crosses the surface: two points for each crossed triangle.
List<Vec3> LineMark(const Mesh& mesh, const Plane& plane, Vec3 offset = {});
/// Joins the pairs of cut points into polygons, and closes both halves with them.
void Capping(const Plane& plane, Halves& halves);
void FillCap(const List<Vec3>& polygon, const Plane& plane, Halves& halves);

}  // namespace MeshCutter

/// Merges the first sub-mesh of each. None for an empty list.
namespace MeshTools {

Ref<Mesh> Combine(const List<Ref<Mesh>>& meshes);
/// As they stand in the world, leaving out disabled renderers.
Ref<Mesh> Combine(const List<Handle<MeshRenderer>>& renderers);

}  // namespace MeshTools

/// Tries the cutter out, with the plane whose normal is this object's right axis.
class MeshCutSidePlane : public Component {
  REFLECTED(MeshCutSidePlane, Component)

 public:
  /// The target keeps the left half, and a copy of it gets the right one.
  void TestCut();

  Handle<SceneObject> target;
  /// Of the cut faces.
  Ref<Material> curMaterial;
};

}  // namespace tide
