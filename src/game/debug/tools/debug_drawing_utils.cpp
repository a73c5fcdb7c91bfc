/*
 * Builds circles, sectors, cylinders, crosses and rectangles out of straight lines. Every shape
 * ends in Line, which applies the matrix and picks the lifetime. The two shared drawers keep their
 * matrix and duration between calls, so a caller's change stays for the next one.
 */
#include "game/debug/tools/debug_drawing_utils.h"

#include "engine/render/debug_draw.h"

namespace tide {
namespace {

struct SharedDrawers {
  DebugDrawingUtils debug{false};
  DebugDrawingUtils gizmos{true};
};

Vec3 OnCircle(Vec3 center, float radius, float angle) {
  return center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
}

/// `startAngle`, lowered by whole turns until it is not above `endAngle`.
float StartBefore(float startAngle, float endAngle) {
  constexpr float kTurn = 2 * kPi;
  // From 3π/2 to π/2 the gap is half a turn, rounded up to one, so the start becomes -π/2 and the
  // arc runs through forward.
  return startAngle > endAngle ? startAngle - kTurn * std::ceil((startAngle - endAngle) / kTurn) : startAngle;
}

}  // namespace

DebugDrawingUtils& DebugDrawingUtils::Debug() { return RunState<SharedDrawers>().debug; }

DebugDrawingUtils& DebugDrawingUtils::Gizmos() { return RunState<SharedDrawers>().gizmos; }

void DebugDrawingUtils::SetColor(Color color) {
  if (gizmos) gizmoColor_ = color;
}

void DebugDrawingUtils::Line(Vec3 a, Vec3 b, Color color) {
  SetColor(color);
  DebugDraw::Line(matrix.MultiplyPoint(a), matrix.MultiplyPoint(b), gizmos ? gizmoColor_ : color,
                  gizmos ? 0 : duration);
}

void DebugDrawingUtils::CircleXZ(Vec3 center, float radius, Color color, float startAngle, float endAngle) {
  constexpr int kSegments = 40;
  startAngle = StartBefore(startAngle, endAngle);
  const auto point = [&](int i) {
    // A full circle has 40 steps of 9 degrees. Neighbouring segments share a point, so the arc has
    // no gaps.
    return OnCircle(center, radius, startAngle + i * (endAngle - startAngle) / kSegments);
  };
  for (int i = 0; i < kSegments; ++i) Line(point(i), point(i + 1), color);
}

void DebugDrawingUtils::SectorXZ(Vec3 center, float radius, Color color, float startAngle, float endAngle) {
  // The unadjusted start angle still meets the arc, since whole turns do not move the point.
  Line(center, OnCircle(center, radius, startAngle), color);
  CircleXZ(center, radius, color, startAngle, endAngle);
  Line(OnCircle(center, radius, endAngle), center, color);
}

void DebugDrawingUtils::SectorXZ(Vec3 center, float outerRadius, float innerRadius, Color color, float startAngle,
                                 float endAngle) {
  Line(OnCircle(center, innerRadius, startAngle), OnCircle(center, outerRadius, startAngle), color);
  CircleXZ(center, outerRadius, color, startAngle, endAngle);
  Line(OnCircle(center, outerRadius, endAngle), OnCircle(center, innerRadius, endAngle), color);
  CircleXZ(center, innerRadius, color, startAngle, endAngle);
}

void DebugDrawingUtils::Cylinder(Vec3 position, Vec3 up, float height, float radius, Color color) {
  // The shape is drawn at unit size and the matrix stretches it: with radius 2 and height 5, the
  // point (1, 1, 0) lands 2 out and 5 up. With no height only the base circle is drawn.
  matrix = Mat4::TRS(position, Quat::LookRotation(Cross(up, Vec3::one).normalized(), up), {radius, height, radius});
  CircleXZ(Vec3::zero, 1, color);
  if (height > 0) {
    CircleXZ(Vec3::up, 1, color);
    for (Vec3 foot : {Vec3::right, Vec3::left, Vec3::forward, Vec3::back}) Line(foot, foot + Vec3::up, color);
  }
  // Resets the shared matrix so later shapes are not stretched; a caller's own matrix has to be
  // set again.
  matrix = {};
}

void DebugDrawingUtils::CrossXZ(Vec3 position, Color color, float size) {
  for (Vec3 axis : {Vec3::right, Vec3::forward}) Line(position - axis * size / 2, position + axis * size / 2, color);
}

void DebugDrawingUtils::Rect(tide::Rect rect, Color color) {
  const Vec2 min = rect.min(), max = rect.max();
  const Vec3 corners[] = {{min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y}};
  // The remainder joins the last corner to the first.
  for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color);
}

}  // namespace tide
