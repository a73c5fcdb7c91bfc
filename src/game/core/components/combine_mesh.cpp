/*
 * Joins a list of meshes into one and shows it through a renderer on this object, on the first
 * frame if so set, or on request.
 */
#include "game/core/components/combine_mesh.h"

#include "engine/render/mesh_renderer.h"

namespace tide {

REFLECT(CombineMesh) {
  FIELD(meshList);
  FIELD(combineOnStart);
  FIELD(material);
  FIELD(generateTriangleStrips);
  FIELD(saveMesh);
}

void CombineMesh::OnFirstFrame() {
  if (combineOnStart) Combine(meshList);
}

Handle<MeshRenderer> CombineMesh::Combine(const List<Handle<MeshRenderer>>& meshes) {
  if (meshes.empty()) return nullptr;
  const Ref<Mesh> combined = Mesh::Combine(meshes.Select(
      [](Handle<MeshRenderer> part) { return Mesh::Placed{part->mesh, part->object()->localToWorld()}; }));
  const Handle<MeshRenderer> renderer = AddOrGetComponent<MeshRenderer>();
  renderer->mesh = combined;
  // A plainer mesh of what was there before would no longer match.
  renderer->coarseMesh = nullptr;
  // An object that was inactive is switched on here, while an empty list returns early and leaves
  // it as it was.
  object()->SetActive(true);
  return renderer;
}

}  // namespace tide
