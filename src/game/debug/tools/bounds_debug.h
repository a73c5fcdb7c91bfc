#pragma once

#include "engine/engine.h"

namespace tide {

/// Shows and logs the box around an object's meshes.
class BoundsDebug : public Component {
  REFLECTED(BoundsDebug, Component)

 public:
  /// An empty box at the origin if it has no mesh.
  static Bounds GetRendererBounds(Handle<SceneObject> measured);
  static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
  /// Scaled about its centre and turned about the pivot. The result always takes in the origin.
  static Bounds RecalculateBounds(const Bounds& bounds, Vec3 eulerAngles, Vec3 scale, Vec3 pivotPoint);

  Handle<SceneObject> target;

  void LogBounds() const;
  /// For one frame.
  void DrawGizmos() const;
};

}  // namespace tide
