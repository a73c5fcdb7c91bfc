/*
 * Gathers what renderers want drawn and puts it in drawing order. BeginGroup fixes the distance
 * and sorting order that later calls of Add stamp on their entries. Sorted hands out pointers into
 * the list itself, so they hold only until the next Add. Viewpoint supplies the position that
 * distances are measured from and the planes for culling.
 */
#include "engine/render/draw_list.h"

namespace tide {

namespace {

bool IsBlended(const DrawList::Entry& entry) { return entry.queue >= Shader::kTransparentQueue; }

/// Equal for the opaque items that one call can draw.
auto BatchKey(const DrawList::Entry& entry) {
  const DrawItem& item = entry.item;
  return std::tuple(item.material->objectId().slot, item.mesh->objectId().slot, item.firstIndex, entry.mirrored);
}

bool DrawnBefore(const DrawList::Entry* a, const DrawList::Entry* b) {
  if (a->queue != b->queue) return a->queue < b->queue;
  // Opaque entries ignore distance and sorting order, so that equal keys end up side by side and
  // can share a call.
  if (!IsBlended(*a)) return BatchKey(*a) < BatchKey(*b);
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->distance > b->distance;
}

}  // namespace

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      rotation(rotation),
      viewProjection(projection * Mat4::TRS(position, rotation, Vec3::one).inverse()) {
  const float* m = viewProjection.m;
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2;
    const float side = i % 2 == 0 ? 1 : -1;
    planes[i] = {{m[3] + side * m[row], m[7] + side * m[4 + row], m[11] + side * m[8 + row]},
                 m[15] + side * m[12 + row]};
  }
}

bool Viewpoint::Sees(const Bounds& bounds) const {
  const Vec3 extents = bounds.extents();
  for (const Plane& plane : planes) {
    const Vec3 slope(std::abs(plane.normal.x), std::abs(plane.normal.y), std::abs(plane.normal.z));
    // The second term is how far the box reaches along the normal. A centre 3 behind the plane
    // with a reach of 2 gives -1, so the box is wholly outside.
    if (plane.DistanceTo(bounds.center) + Dot(slope, extents) < 0) return false;
  }
  return true;
}

void DrawList::BeginGroup(Vec3 center, int sortingOrder) {
  const float distance = (center - viewpoint_.position).sqrMagnitude();
  // A NaN would break the strict ordering that std::stable_sort relies on.
  distance_ = std::isnan(distance) ? 0 : distance;
  sortingOrder_ = sortingOrder;
}

void DrawList::Add(const DrawItem& item) {
  if (!item.mesh || !item.material || !item.material->shader()) return;
  const int queue = item.material->renderQueue >= 0 ? item.material->renderQueue : item.material->shader()->queue;
  // The sign of the determinant: a scale of (-1, 1, 1) gives -1 and is mirrored, (-1, -1, 1) gives
  // 1 and is not.
  const bool mirrored = Dot(Cross(item.matrix.column(0), item.matrix.column(1)), item.matrix.column(2)) < 0;
  entries_.push_back({item, queue, sortingOrder_, distance_, mirrored});
}

std::vector<const DrawList::Entry*> DrawList::Sorted() const {
  std::vector<const Entry*> sorted;
  sorted.reserve(entries_.size());
  for (const Entry& entry : entries_) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(), DrawnBefore);
  return sorted;
}

}  // namespace tide
