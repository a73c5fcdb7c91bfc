/*
 * Builds outlines from point pairs appended to the line renderer's positions. Arcs and sectors are
 * broken down into calls of `Line`, which alone checks the limit, so a figure that does not fit
 * throws partway and leaves its earlier points behind. Drawings add up until `Clear`.
 */
#include "game/presentation/overlays/line_renderer_drawer.h"

#include "engine/render/line_renderer.h"

namespace tide {

namespace {

constexpr int kArcSteps = 40;

Vec3 PointAt(Vec3 center, float radius, float angle) {
  // Angle 0 points along +z and a quarter turn along +x.
  return center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
}

/// The same direction as `startAngle`, not past `endAngle`.
float Lowered(float startAngle, float endAngle) {
  // From 350 to 10 degrees the gap is 340, which rounds up to one turn, so the start becomes -10
  // and the arc runs 20 degrees through 0. A start not past the end is kept, so 0 to 360 stays a
  // full circle.
  return startAngle > endAngle ? startAngle - 2 * kPi * std::ceil((startAngle - endAngle) / (2 * kPi)) : startAngle;
}

}  // namespace

REFLECT(LineRendererDrawer) {}

LineRenderer& LineRendererDrawer::lineRenderer() {
  if (!lineRenderer_) lineRenderer_ = GetComponent<LineRenderer>();
  return *lineRenderer_;
}

void LineRendererDrawer::Clear() { lineRenderer().positions.clear(); }

void LineRendererDrawer::Line(Vec3 a, Vec3 b) {
  List<Vec3>& positions = lineRenderer().positions;
  if (positions.count() + 2 > kMaxPoints) ThrowOutOfRange(positions.count(), kMaxPoints);
  positions.Add(a);
  positions.Add(b);
}

void LineRendererDrawer::CircleXZ(Vec3 center, float radius, float startAngle, float endAngle) {
  startAngle = Lowered(startAngle, endAngle);
  Vec3 previous = PointAt(center, radius, startAngle);
  // Both ends are included, so this makes 41 lines, the first of no length, and 82 points. A
  // sector takes 2 + 82 + 2 + 82 = 168 of the 200, so a second one needs a `Clear` first.
  for (int i = 0; i <= kArcSteps; ++i) {
    const Vec3 point = PointAt(center, radius, Lerp(startAngle, endAngle, static_cast<float>(i) / kArcSteps));
    Line(std::exchange(previous, point), point);
  }
}

void LineRendererDrawer::SectorXZ(Vec3 center, float outerRadius, float innerRadius, float startAngle, float endAngle) {
  startAngle = Lowered(startAngle, endAngle);
  Line(PointAt(center, innerRadius, startAngle), PointAt(center, outerRadius, startAngle));
  CircleXZ(center, outerRadius, startAngle, endAngle);
  Line(PointAt(center, innerRadius, endAngle), PointAt(center, outerRadius, endAngle));
  CircleXZ(center, innerRadius, startAngle, endAngle);
}

void LineRendererDrawer::SetColor(Color color) { lineRenderer().startColor = lineRenderer().endColor = color; }

}  // namespace tide
