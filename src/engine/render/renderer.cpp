#include "engine/render/renderer.h"

#include "engine/render/render_world.h"

namespace tide {

REFLECT(Renderer) {
  FIELD(materials_);
  // Only a short way to write one material: a copy of the renderer gets its materials from the list above.
  typeBuilder.AddProperty<Ref<Material>>(
      "material", [](const void*, void*) {},
      [](void* owner, const void* value) {
        const Ref<Material>& material = *static_cast<const Ref<Material>*>(value);
        if (material) static_cast<Renderer*>(owner)->SetSharedMaterials({material});
      });
  FIELD(castShadows);
  FIELD(sortingOrder);
}

namespace {

/// Frames that a renderer stands still before it counts as settled.
constexpr int kSettlingFrames = 30;

}  // namespace

bool Renderer::isVisible() const { return lastSeenFrame_ >= Time::frameCount() - 1; }

bool Renderer::IsSettled() const {
  const uint32_t version = object()->placementVersion();
  if (version != settledVersion_) {
    settledVersion_ = version;
    stillSinceFrame_ = Time::frameCount();
    // Only a move can have put it into a figure's hands or out of them.
    keepsItsShape_ = KeepsItsShape();
  }
  return keepsItsShape_ && Time::frameCount() - stillSinceFrame_ >= kSettlingFrames;
}

void Renderer::OnEnable() {
  // Until a frame has shown otherwise.
  lastSeenFrame_ = Time::frameCount();
  settledVersion_ = object()->placementVersion();
  stillSinceFrame_ = Time::frameCount();
  keepsItsShape_ = KeepsItsShape();
  RunState<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() { RunState<RenderWorld>().Remove(*this); }

const List<Ref<Material>>& Renderer::sharedMaterials() const {
  if (materials_.empty()) materials_.Add(DefaultMaterial());
  return materials_;
}

void Renderer::SetSharedMaterials(List<Ref<Material>> materials) { materials_ = std::move(materials); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

const List<Ref<Material>>& Renderer::materials() {
  sharedMaterials();
  for (Ref<Material>& material : materials_) {
    if (material && !ownCopies_.Contains(material.get())) material = material->Copy();
  }
  // A copy that was swapped out is forgotten, so that whoever kept it gets it back unchanged.
  ownCopies_ = materials_.Select([](const Ref<Material>& material) { return Handle<Material>(material); });
  return materials_;
}

Material* Renderer::MaterialAt(int index) const {
  const List<Ref<Material>>& all = sharedMaterials();
  return all[Clamp(index, 0, all.count() - 1)].get();
}

void Renderer::AddSubMeshes(DrawList& list, DrawItem item) const {
  const List<SubMesh>& runs = item.mesh->data().subMeshes;
  if (runs.empty()) {
    item.material = MaterialAt(0);
    list.Add(item);
    return;
  }
  item.indexCount = 0;
  for (const SubMesh& run : runs) {
    if (!list.viewpoint().Sees(run.bounds.Transformed(item.matrix))) continue;
    Material* material = MaterialAt(run.material);
    if (material != item.material || run.firstIndex != item.firstIndex + item.indexCount) {
      if (item.indexCount > 0) list.Add(item);
      item.material = material;
      item.firstIndex = run.firstIndex;
      item.indexCount = 0;
    }
    item.indexCount += run.indexCount;
  }
  if (item.indexCount > 0) list.Add(item);
}

}  // namespace tide
