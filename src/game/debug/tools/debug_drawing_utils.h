#pragma once

#include "engine/engine.h"

namespace tide {

/// Draws shapes as lines. Angles are in radians on the ground, from forward towards right.
class DebugDrawingUtils {
 public:
  /// Lines that stay for `duration`.
  static DebugDrawingUtils& Debug();
  /// Lines for one frame.
  static DebugDrawingUtils& Gizmos();

  explicit DebugDrawingUtils(bool gizmos = false) : gizmos(gizmos) {}

  bool gizmos;
  float duration = 2;
  /// Applied to every point.
  Mat4 matrix;

  void SetColor(Color color);
  void Line(Vec3 a, Vec3 b, Color color);
  void CircleXZ(Vec3 center, float radius, Color color, float startAngle = 0, float endAngle = 2 * kPi);
  void SectorXZ(Vec3 center, float radius, Color color, float startAngle, float endAngle);
  void SectorXZ(Vec3 center, float outerRadius, float innerRadius, Color color, float startAngle, float endAngle);
  void Cylinder(Vec3 position, Vec3 up, float height, float radius, Color color);
  void CrossXZ(Vec3 position, Color color, float size = 1);
  /// The rectangle's y becomes z.
  void Rect(tide::Rect rect, Color color);

 private:
  Color gizmoColor_ = Color::white;
};

}  // namespace tide
