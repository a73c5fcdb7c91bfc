/*
 * Tags the active mesh's ground inside an outline, and raises the mesh version if `SetTag` reports
 * success.
 */
#include "engine/nav/nav_tag_shape.h"

#include "engine/nav/nav_system.h"
#include "engine/physics/collider.h"

namespace tide {

REFLECT(NavTagShape) {
  FIELD(points);
  FIELD(modifyTag);
  FIELD(tag);
}

void NavTagShape::Apply() {
  NavSystem& system = RunState<NavSystem>();
  NavMesh* mesh = system.mesh();
  if (!mesh || !modifyTag) return;
  // The range matches the 16 bits of `kAllNavTags`.
  if (tag < 0 || tag > 15) throw Error(fmt::format("{} is not a navigation tag", tag));
  List<Vec2> outline = points.Select([this](Vec3 point) { return object()->TransformPoint(point).xz(); });
  const Handle<Collider> collider = GetComponent<Collider>();
  // The collider counts only when there are no points at all.
  if (outline.empty() && collider) outline = FootprintOf(collider->WorldShape());
  if (outline.count() >= 3 && mesh->SetTag(outline, tag)) system.MeshChanged();
}

}  // namespace tide
