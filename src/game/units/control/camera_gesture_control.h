#pragma once

#include "game/core/singleton.h"

namespace tide {

class Camera;
class FogOfWar;

/// The rig that carries a stage's camera, moved by the player's gestures.
class CameraGestureControl : public Singleton<CameraGestureControl> {
  REFLECTED(CameraGestureControl, Singleton<CameraGestureControl>)

 public:
  /// With the zoom level that it came to rest at.
  Event<float> OnZoomEnded;

  void EnableGesture(bool enable) { gestureEnabled = enable; }
  void FocusPosition(Vec3 position);
  /// In real seconds. With none, the rig is there at once and the routine takes one frame.
  Routine FlyToPosition(Vec3 position, float duration);
  /// At least 10 pixels inside every edge of the screen.
  bool IsTargetInViewFrustum(Handle<SceneObject> target) const;

  bool gestureEnabled = false;
  Curve cameraFlyingCurve = Curve::EaseInOut(0, 0, 1, 1);
  Handle<Camera> camera;
  Handle<FogOfWar> fogOfWar;
};

}  // namespace tide
