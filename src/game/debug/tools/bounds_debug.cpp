/*
 * Measures the box around a target's meshes, then logs its size or draws it as a translucent red
 * wire box. Drawing first passes the box through RecalculateBounds with this object's local
 * rotation and scale. Both need target to be set.
 */
#include "game/debug/tools/bounds_debug.h"

#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/geometry/math_util.h"

namespace tide {

REFLECT(BoundsDebug) { FIELD(target); }

Bounds BoundsDebug::GetRendererBounds(Handle<SceneObject> measured) {
  const List<Handle<MeshRenderer>> renderers = measured->GetComponentsInChildren<MeshRenderer>();
  // Starts from the first mesh because an empty box would pull in the origin: a mesh spanning x 10
  // to 12 would give 0 to 12.
  Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->bounds();
  for (Handle<MeshRenderer> renderer : renderers) bounds.Encapsulate(renderer->bounds());
  return bounds;
}

Vec3 BoundsDebug::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
  return MathUtil::RotateAroundPivot(point, pivot, angles);
}

Bounds BoundsDebug::RecalculateBounds(const Bounds& bounds, Vec3 eulerAngles, Vec3 scale, Vec3 pivotPoint) {
  // The centre stays put: centre 5, size 2 and scale 3 give 2 to 8.
  const Bounds scaled{bounds.center, bounds.size * scale};
  const Vec3 min = scaled.min(), max = scaled.max();
  const Vec3 depth = Vec3::forward * scaled.size.z, height = Vec3::up * scaled.size.y;
  Bounds result;
  for (Vec3 point : {min, max, min + depth, max - depth, min + height, max - height}) {
    result.Encapsulate(RotatePointAroundPivot(point, pivotPoint, eulerAngles));
  }
  return result;
}

void BoundsDebug::LogBounds() const {
  Log::Info("Bounds center:{} size:{}", position(), GetRendererBounds(target).size);
}

void BoundsDebug::DrawGizmos() const {
  Bounds box = RecalculateBounds(GetRendererBounds(target), object()->localEulerAngles(), object()->localScale(),
                                 target->position());
  box.center += position();
  DebugDraw::WireBox(box, Color::red.WithAlpha(0.5f));
}

}  // namespace tide
