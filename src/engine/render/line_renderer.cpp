/*
 * Builds a camera-facing ribbon anew for each view that collects it, since its sides depend on the
 * viewpoint. Culling and drawing both start from `WorldPoints`, so they agree on the line's
 * course.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace tide {

REFLECT(LineRenderer) {
  FIELD(positions);
  FIELD(useWorldSpace);
  FIELD(loop);
  FIELD(startWidth);
  FIELD(endWidth);
  FIELD(startColor);
  FIELD(endColor);
}

List<Vec3> LineRenderer::WorldPoints() const {
  List<Vec3> points;
  for (Vec3 position : positions) {
    const Vec3 point = useWorldSpace ? position : object()->TransformPoint(position);
    // A repeated point would make a segment without a direction, and so without a side.
    if (points.empty() || !Approximately(points.back(), point)) points.Add(point);
  }
  if (loop && points.count() > 2) points.Add(points.front());
  return points;
}

Bounds LineRenderer::bounds() const {
  const List<Vec3> points = WorldPoints();
  Bounds bounds{points.empty() ? position() : points.front(), {}};
  for (Vec3 point : points) bounds.Encapsulate(point);
  // Adds half the greater width on each side, as the ribbon may turn any way.
  bounds.size += Vec3::one * std::max(startWidth, endWidth);
  return bounds;
}

void LineRenderer::Collect(DrawList& list) {
  const List<Vec3> points = WorldPoints();
  if (points.count() < 2) return;
  MeshData ribbon;
  const auto addEnd = [&](int index, Vec3 side) {
    // Counts points, not distance: the third of five gets 2 / 4 = 0.5.
    const float t = index / (points.count() - 1.0f);
    const Vec3 half = side * (Lerp(startWidth, endWidth, t) / 2);
    const Color32 color = Color32::From(Lerp(startColor, endColor, t));
    ribbon.vertices.Add({.position = points[index] - half, .uv = {t, 0}, .color = color});
    ribbon.vertices.Add({.position = points[index] + half, .uv = {t, 1}, .color = color});
  };
  for (int i = 0; i + 1 < points.count(); ++i) {
    const Vec3 side = Cross(points[i] - list.viewpoint().position, points[i + 1] - points[i]).normalized();
    // Must come before `addEnd`, while the vertex count is still the number of this segment's
    // first corner.
    for (uint32_t corner : {0, 1, 3, 0, 3, 2}) ribbon.indices.Add(ribbon.vertices.count() + corner);
    addEnd(i, side);
    addEnd(i + 1, side);
  }
  if (!ribbon_) ribbon_ = MakeRef<Mesh>();
  ribbon_->SetData(std::move(ribbon));
  list.Add({ribbon_.get(), MaterialAt(0)});
}

}  // namespace tide
