/*
 * Works out a graphic's mesh and tint on demand: changes only mark the mesh dirty or store a fade,
 * and mesh() and tint() compute the result when asked.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/layout/layout.h"

namespace tide {

GraphicQuad& GraphicMesh::AddRect(Rect area, Rect uv) {
  const auto corners = [](Rect rect) {
    return std::array{rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
  };
  // The reference holds only until the next quad is added, as the vector may move its contents.
  return quads.emplace_back(GraphicQuad{corners(area), corners(uv)});
}

REFLECT(UIMaterial) { FIELD(additive); }

REFLECT(Graphic) {
  FIELD(color_);
  FIELD(raycastTarget);
  FIELD(raycastPadding);
  FIELD(material);
}

Color Graphic::tint() const {
  if (fadeDuration_ <= 0) return tintTo_;
  return Lerp(tintFrom_, tintTo_, static_cast<float>(Time::unscaledNow() - fadeStart_) / fadeDuration_);
}

void Graphic::CrossFadeColor(Color tint, float duration) {
  // Read before the fields below change, so a fade that interrupts another starts from the tint
  // now showing.
  tintFrom_ = this->tint();
  tintTo_ = tint;
  fadeStart_ = Time::unscaledNow();
  fadeDuration_ = duration;
}

bool Graphic::IsHit(Vec2 localPoint) const {
  return raycastPadding.Shrink(rectTransform()->rect()).Contains(localPoint);
}

const GraphicMesh& Graphic::mesh() {
  // The flag is cleared before building, so a mark made during BuildMesh survives to the next
  // call.
  if (std::exchange(meshDirty_, false) || IsMeshStale()) {
    mesh_.quads.clear();
    BuildMesh(mesh_);
  }
  return mesh_;
}

void Graphic::OnWake() { rectTransform()->roles.graphic = this; }

void Graphic::OnEnable() {
  // Also here, for subclasses whose own wake does not call this class's.
  rectTransform()->roles.graphic = this;
  MarkAllDirty();
}

void Graphic::OnDisable() { MarkAllDirty(); }

void Graphic::MarkAllDirty() {
  MarkMeshDirty();
  if (hasWoken()) Layout::MarkDirty(*rectTransform());
}

}  // namespace tide
