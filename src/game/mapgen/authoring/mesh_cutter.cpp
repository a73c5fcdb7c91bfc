/*
 * Cuts a mesh in two along a plane, can close the cut faces, and merges meshes into one. Split
 * sorts the corners of each triangle with Sides, copies uncrossed triangles to their half and
 * hands crossed ones to SplitTriangle, which also records a pair of cut points. Capping joins
 * those pairs into polygons and FillCap fans them out, so it has to run after Split on the same
 * Halves. Mesh and plane must share one space, which is why TestCut first brings its plane into
 * that of the target.
 */
#include "game/mapgen/authoring/mesh_cutter.h"

namespace tide {

REFLECT(MeshCutSidePlane) {
  FIELD(target);
  FIELD(curMaterial);
  METHOD(TestCut);
}

namespace {

// A mesh without sub-meshes counts as one run over all its indices, so callers can rely on at
// least one entry.
List<SubMesh> SubMeshesOf(const MeshData& mesh) {
  return mesh.subMeshes.empty() ? List<SubMesh>{{0, mesh.indices.count()}} : mesh.subMeshes;
}

/// The corners of a triangle by their side of a plane.
struct Sides {
  Sides(const MeshData& mesh, int firstIndex, const Plane& plane) : plane(plane) {
    for (int i = firstIndex; i < firstIndex + 3; ++i) {
      const MeshVertex& corner = mesh.vertices[mesh.indices[i]];
      (plane.DistanceTo(corner.position) > 0 ? left : right).Add(corner);
    }
  }

  bool isCrossed() const { return !left.empty() && !right.empty(); }
  MeshVertex FirstCrossing() const { return Crossing(left.front(), right.front()); }
  MeshVertex LastCrossing() const { return Crossing(left.back(), right.back()); }

  MeshVertex Crossing(MeshVertex from, const MeshVertex& to) const {
    // The share is where the signed distance reaches zero: going from 2 to -1, it is 2/3 of the
    // way. The distances cannot be equal, since one corner is above zero and the other is not.
    const float share = InverseLerp(plane.DistanceTo(from.position), plane.DistanceTo(to.position), 0);
    from.position = Lerp(from.position, to.position, share);
    from.normal = Lerp(from.normal, to.normal, share);
    from.uv = Lerp(from.uv, to.uv, share);
    return from;
  }

  Plane plane;
  List<MeshVertex> left, right;
};

// With corner L on one side and R1, R2 on the other, a lies on L-R1 and b on L-R2. The side with
// two corners gets the quad R1, a, b, R2 as two triangles. On the side with one, front and back
// are the same corner, so its second triangle has no area.
void SplitTriangle(const Sides& sides, int submesh, MeshCutter::Halves& halves) {
  const MeshVertex a = sides.FirstCrossing(), b = sides.LastCrossing();
  halves.cutPoints.AddRange(List<Vec3>{a.position, b.position});
  const auto fill = [&](TempMeshData& half, const List<MeshVertex>& corners) {
    half.AddTriangle({corners.front(), a, b}, a.normal, submesh);
    half.AddTriangle({corners.front(), corners.back(), b}, b.normal, submesh);
  };
  fill(halves.left, sides.left);
  fill(halves.right, sides.right);
}

bool ContainsPoint(const List<Vec3>& points, Vec3 point) {
  return points.Any([&](Vec3 other) { return Approximately(other, point); });
}

/// Appends every point that continues the polygon in one pass over the pairs. False if there was none.
bool Extend(List<Vec3>& polygon, const List<Vec3>& cutPoints, List<Vec3>& taken) {
  const int before = polygon.count();
  // Points i and i ^ 1 form a pair (0 with 1, 2 with 3), so the bound is rounded down to an even
  // count. The back of the polygon moves with each addition, so one pass can follow several pairs.
  for (int i = 0; i < cutPoints.count() / 2 * 2; ++i) {
    const Vec3 partner = cutPoints[i ^ 1];
    // Skipping taken partners keeps the walk from turning back along the pair it came by, and ends
    // it once a loop reaches its start.
    if (!Approximately(cutPoints[i], polygon.back()) || ContainsPoint(taken, partner)) continue;
    polygon.Add(partner);
    taken.Add(partner);
  }
  return polygon.count() > before;
}

// Keeps the whole vertex list, so that the indices of the run stay valid without renumbering.
Ref<Mesh> FirstSubMesh(const Mesh& mesh) {
  const SubMesh first = SubMeshesOf(mesh.data()).front();
  const auto begin = mesh.data().indices.begin() + first.firstIndex;
  return Mesh::Create({.vertices = mesh.data().vertices, .indices = List<uint32_t>(begin, begin + first.indexCount)});
}

}  // namespace

MeshCutter::Halves MeshCutter::Split(const Mesh& mesh, const Plane& plane) {
  const MeshData& data = mesh.data();
  const List<SubMesh> subMeshes = SubMeshesOf(data);
  Halves halves;
  Log::Info("subMeshCount:{}", subMeshes.count());
  for (int submesh = 0; submesh < subMeshes.count(); ++submesh) {
    const SubMesh& run = subMeshes[submesh];
    // Both halves get a list for each sub-mesh, even if it stays empty, so that sub-mesh numbers
    // still match the materials.
    halves.left.subIndices.emplace_back();
    halves.right.subIndices.emplace_back();
    Log::Info("subMesh indices:{}", run.indexCount);
    for (int i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
      const Sides sides(data, i, plane);
      if (sides.isCrossed()) {
        SplitTriangle(sides, submesh, halves);
        continue;
      }
      TempMeshData& half = sides.left.empty() ? halves.right : halves.left;
      half.CopyTriangle(data, data.indices[i], data.indices[i + 1], data.indices[i + 2], submesh);
      Log::Info("tempMeshDatas[{}] CopyTriangle:{}", sides.left.empty() ? 1 : 0, half.vertices.count());
    }
  }
  return halves;
}

std::array<Ref<Mesh>, 2> MeshCutter::Cut(const Mesh& mesh, const Plane& plane) {
  const Halves halves = Split(mesh, plane);
  return {halves.left.ToMesh("Split Mesh Left"), halves.right.ToMesh("Split Mesh Right")};
}

List<Vec3> MeshCutter::LineMark(const Mesh& mesh, const Plane& plane, Vec3 offset) {
  List<Vec3> points;
  for (int i = 0; i + 2 < mesh.data().indices.count(); i += 3) {
    const Sides sides(mesh.data(), i, plane);
    if (!sides.isCrossed()) continue;
    points.Add(sides.FirstCrossing().position + offset);
    points.Add(sides.LastCrossing().position + offset);
  }
  return points;
}

void MeshCutter::Capping(const Plane& plane, Halves& halves) {
  const List<Vec3>& points = halves.cutPoints;
  List<Vec3> taken;
  for (int i = 0; i + 1 < points.count(); ++i) {
    if (ContainsPoint(taken, points[i])) continue;
    List<Vec3> polygon{points[i], points[i + 1]};
    taken.AddRange(polygon);
    while (Extend(polygon, points, taken)) continue;
    FillCap(polygon, plane, halves);
  }
}

void MeshCutter::FillCap(const List<Vec3>& polygon, const Plane& plane, Halves& halves) {
  Vec3 center;
  for (Vec3 point : polygon) center += point / polygon.count();
  const Vec3 up(plane.normal.y, -plane.normal.x, plane.normal.z), left = Cross(plane.normal, up);
  const auto fan = [&](TempMeshData& half, Vec3 normal) {
    const auto vertex = [&](Vec3 point) {
      return MeshVertex{point, normal, {Dot(left, point - center) + 0.5f, Dot(up, point - center) + 0.5f}};
    };
    for (int i = 0; i < polygon.count(); ++i) {
      const Vec3 next = polygon[(i + 1) % polygon.count()];
      // The cap goes into the last sub-mesh of the half. A caller that wants it apart from the
      // surface adds an empty list to both halves first. The modulo above closes the ring from the
      // last point to the first.
      half.AddTriangle({vertex(polygon[i]), vertex(next), vertex(center)}, normal, half.subIndices.count() - 1);
    }
  };
  // The left half lies where the normal points, so its cap has to face the opposite way to look
  // outwards.
  fan(halves.left, -plane.normal);
  fan(halves.right, plane.normal);
}

Ref<Mesh> MeshTools::Combine(const List<Ref<Mesh>>& meshes) {
  List<Mesh::Placed> parts;
  for (const Ref<Mesh>& mesh : meshes) {
    if (mesh) parts.Add({FirstSubMesh(*mesh), {}});
  }
  return meshes.empty() ? nullptr : Mesh::Combine(parts);
}

Ref<Mesh> MeshTools::Combine(const List<Handle<MeshRenderer>>& renderers) {
  List<Mesh::Placed> parts;
  for (const Handle<MeshRenderer>& renderer : renderers) {
    if (renderer->enabled() && renderer->mesh)
      parts.Add({FirstSubMesh(*renderer->mesh), renderer->object()->localToWorld()});
  }
  return renderers.empty() ? nullptr : Mesh::Combine(parts);
}

void MeshCutSidePlane::TestCut() {
  const Handle<MeshRenderer> renderer = target->GetComponent<MeshRenderer>();
  // A normal goes into local space by the inverse rotation and then a multiplication by the scale;
  // dividing, as for a point, would tilt the plane on an unevenly scaled target.
  const Plane plane = Plane::Through(target->InverseTransformPoint(position()),
                                     target->InverseTransformDirection(object()->right()) * target->lossyScale());
  MeshCutter::Halves halves = MeshCutter::Split(*renderer->mesh, plane);

  // Builds one material for each sub-mesh, because ToMesh numbers materials by sub-mesh. An index
  // past the end takes the last one: 3 of 2 materials becomes 1.
  List<Ref<Material>> materials = SubMeshesOf(renderer->mesh->data()).Select([&](const SubMesh& run) {
    return renderer->sharedMaterials()[std::min(run.material, renderer->sharedMaterials().count() - 1)];
  });
  materials.Add(curMaterial ? curMaterial : materials.back());
  // This extra list matches the material just added, and must exist before Capping, which fills
  // the last list.
  halves.left.subIndices.emplace_back();
  halves.right.subIndices.emplace_back();
  MeshCutter::Capping(plane, halves);

  renderer->SetSharedMaterials(materials);
  // The copy is made after the materials are set, so that it carries them too.
  Instantiate(renderer, target->parent())->mesh = halves.right.ToMesh("Split Mesh Right");
  renderer->mesh = halves.left.ToMesh("Split Mesh Left");
}

}  // namespace tide
