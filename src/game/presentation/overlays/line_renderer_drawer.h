#pragma once

#include "engine/scene/component.h"

namespace tide {

class LineRenderer;

/// Draws lines and arcs into the one polyline of its object's line renderer. Angles are in radians, from +z.
class LineRendererDrawer : public Component {
  REFLECTED(LineRendererDrawer, Component)

 public:
  static constexpr int kMaxPoints = 200;

  void Clear();
  /// Throws if the drawing would pass `kMaxPoints`.
  void Line(Vec3 a, Vec3 b);
  void CircleXZ(Vec3 center, float radius, float startAngle, float endAngle);
  void SectorXZ(Vec3 center, float outerRadius, float innerRadius, float startAngle, float endAngle);
  void SetColor(Color color);

 private:
  LineRenderer& lineRenderer();

  Handle<LineRenderer> lineRenderer_;
};

}  // namespace tide
