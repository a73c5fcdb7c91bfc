#pragma once

#include "engine/engine.h"

namespace tide {

/// Outlines what the camera on its object sees.
class CameraFrustumGizmo : public Component {
  REFLECTED(CameraFrustumGizmo, Component)

 public:
  /// For one frame.
  void DrawGizmos() const;
};

}  // namespace tide
