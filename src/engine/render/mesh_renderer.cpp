/*
 * Turns meshes placed in the scene into draw items, and merges scenery so that it takes fewer of
 * them. `StaticBatch::Combine` sorts renderers by material, layer and shadow casting, then by grid
 * cell. Each such batch becomes one new `MeshRenderer`, whose cells are sub-meshes, so
 * `AddSubMeshes` can still cull them one by one. Coarse meshes take the same path beside the full
 * ones and are drawn just for shadows.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace tide {

REFLECT(MeshRenderer) {
  FIELD(mesh);
  FIELD(coarseMesh);
  FIELD(color);
}

REFLECT(SkinnedMeshRenderer) {
  FIELD(mesh);
  FIELD(coarseMesh);
  FIELD(bones);
  FIELD(localBounds);
}

REFLECT(StaticBatch) {}

namespace {

constexpr float kBatchCellSize = 24;

/// Renderers that can share a mesh, by the cell that they stand in.
struct Batch {
  Ref<Material> material;
  int layer = 0;
  bool castShadows = true;
  Map<Vec2Int, MeshData> cells;
  /// The same cells from plainer meshes, where the renderers have them.
  Map<Vec2Int, MeshData> coarseCells;
  // Whether some renderer brought a coarse mesh; otherwise `coarseCells` only repeats `cells`.
  bool anyCoarse = false;
};

/// One mesh of the cells, each a sub-mesh.
Ref<Mesh> Merged(const Map<Vec2Int, MeshData>& cells) {
  MeshData merged;
  size_t vertices = 0, indices = 0;
  for (const auto& [cell, part] : cells) {
    vertices += part.vertices.size();
    indices += part.indices.size();
  }
  merged.vertices.reserve(vertices);
  merged.indices.reserve(indices);
  merged.subMeshes.reserve(cells.size());
  for (const auto& [cell, part] : cells) {
    // Must come before `Append`, while the index count is still the start of this cell's run.
    // `Mesh::Create` fills in the bounds.
    merged.subMeshes.Add({merged.indices.count(), part.indices.count()});
    merged.Append(part);
  }
  return Mesh::Create(std::move(merged));
}

bool CanBeBatched(const MeshRenderer& renderer) {
  const Ref<Material> material = renderer.sharedMaterial();
  if (!renderer.enabled() || !renderer.mesh || !material || !material->shader()) return false;
  // The higher queue decides. A material's -1 leaves the shader's, and a lower queue on a
  // transparent shader doesn't make it opaque here.
  const bool opaque = std::max(material->renderQueue, material->shader()->queue) < Shader::kTransparentQueue;
  // `Append` drops sub-meshes, and with them their materials, and a batch doesn't carry the colour
  // of a single renderer.
  return opaque && renderer.mesh->data().subMeshes.empty() && renderer.color == Color::white;
}

Batch& BatchFor(List<Batch>& batches, const MeshRenderer& renderer) {
  Batch wanted{renderer.sharedMaterial(), renderer.object()->layer(), renderer.castShadows};
  for (Batch& batch : batches) {
    if (batch.material == wanted.material && batch.layer == wanted.layer && batch.castShadows == wanted.castShadows) {
      return batch;
    }
  }
  // Use the result before the next call, which may grow the list and move its batches.
  return batches.emplace_back(std::move(wanted));
}

}  // namespace

Bounds MeshRenderer::bounds() const {
  if (!mesh) return {position(), {}};
  const uint32_t version = object()->placementVersion();
  // The version tells of a move, the bounds of another mesh or new data in the same one.
  if (placementVersion_ != version || meshBounds_ != mesh->bounds()) {
    placementVersion_ = version;
    meshBounds_ = mesh->bounds();
    worldBounds_ = meshBounds_.Transformed(object()->localToWorld());
  }
  return worldBounds_;
}

bool MeshRenderer::KeepsItsShape() const {
  // Begins at the parent, so a renderer at the root keeps its shape.
  const Handle<SceneObject> above = object()->parent();
  return !above || !above->GetComponentInParent<SkinnedMeshRenderer>();
}

void MeshRenderer::Collect(DrawList& list) {
  if (!mesh) return;
  Mesh* drawn = coarseMesh && list.forShadows ? coarseMesh.get() : mesh.get();
  AddSubMeshes(list, {.mesh = drawn, .matrix = object()->localToWorld(), .color = color});
}

Bounds SkinnedMeshRenderer::bounds() const {
  // Without a mesh or `localBounds`, this is an empty box at the object.
  return localBounds.value_or(mesh ? mesh->bounds() : Bounds{}).Transformed(object()->localToWorld());
}

// One matrix per bone, from the mesh's space to the world. Needs a mesh, which the callers check.
List<Mat4> SkinnedMeshRenderer::Pose() const {
  const List<Mat4>& bindPoses = mesh->data().bindPoses;
  List<Mat4> pose;
  pose.reserve(bindPoses.size());
  for (int i = 0; i < std::min(bindPoses.count(), kMaxBones); ++i) {
    const Handle<SceneObject> bone = bones.ElementAtSafe(i);
    // An inactive figure makes its bones inactive too, which doesn't count as hiding them, so it
    // can still be baked whole.
    const bool hidden = !bone || (object()->activeInHierarchy() && !bone->activeInHierarchy());
    // A scale of zero draws all vertices of the part into one point, so its triangles cover
    // nothing.
    pose.Add(hidden ? Mat4::TRS(position(), {}, Vec3::zero) : bone->localToWorld() * bindPoses[i]);
  }
  return pose;
}

void SkinnedMeshRenderer::Collect(DrawList& list) {
  if (!mesh) return;
  pose_ = Pose();
  Mesh* drawn = coarseMesh && list.forShadows ? coarseMesh.get() : mesh.get();
  list.Add({.mesh = drawn, .material = MaterialAt(0), .matrix = object()->localToWorld(), .bones = pose_});
}

Ref<Mesh> SkinnedMeshRenderer::BakeMesh() const {
  if (!mesh) return Mesh::Create({});
  const Mat4 toLocal = object()->localToWorld().inverse();
  // `Pose` leads to the world, and this brings it back into the object's space.
  const List<Mat4> pose = Pose().Select([&](const Mat4& bone) { return toLocal * bone; });
  MeshData baked = mesh->data();
  // The vertices now hold the pose themselves.
  baked.bindPoses.clear();
  for (MeshVertex& vertex : baked.vertices) {
    const Mat4 matrix = pose.ElementAtSafe(vertex.bone);
    vertex.position = matrix.MultiplyPoint(vertex.position);
    vertex.normal = matrix.MultiplyVector(vertex.normal).normalized();
  }
  return Mesh::Create(std::move(baked));
}

void StaticBatch::Combine() {
  const Mat4 toLocal = object()->localToWorld().inverse();
  List<Batch> batches;
  for (Handle<MeshRenderer> renderer : GetComponentsInChildren<MeshRenderer>()) {
    if (!CanBeBatched(*renderer)) continue;
    const Vec3 at = renderer->position() / kBatchCellSize;
    // Height doesn't count. With x = -5 and z = 30 the cell is (-1, 1); rounding down keeps -5 and
    // 5 in different cells.
    const Vec2Int cell{FloorToInt(at.x), FloorToInt(at.z)};
    const Mat4 placement = toLocal * renderer->object()->localToWorld();
    Batch& batch = BatchFor(batches, *renderer);
    batch.cells[cell].Append(renderer->mesh->data(), placement);
    // The full mesh stands in for a missing coarse one, or the renderer would cast no shadow from
    // the batch.
    batch.coarseCells[cell].Append((renderer->coarseMesh ? renderer->coarseMesh : renderer->mesh)->data(), placement);
    batch.anyCoarse |= !!renderer->coarseMesh;
    // Keeps it from being drawn twice, and from being merged again by another call. The batches
    // themselves are refused then for their sub-meshes.
    renderer->SetEnabled(false);
  }
  for (const Batch& batch : batches) {
    const Handle<SceneObject> holder = SceneObject::Create("Batch", object());
    holder->SetLayer(batch.layer);
    const Handle<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
    renderer->mesh = Merged(batch.cells);
    if (batch.anyCoarse) renderer->coarseMesh = Merged(batch.coarseCells);
    renderer->SetSharedMaterial(batch.material);
    renderer->castShadows = batch.castShadows;
  }
}

}  // namespace tide
