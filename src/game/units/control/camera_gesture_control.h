#pragma once

#include "game/core/singleton.h"

namespace tide {

class Camera;
class FogOfWar;

/// The rig that carries a stage's camera, moved by the player's gestures.
class CameraGestureControl : public Singleton<CameraGestureControl> {
  REFLECTED(CameraGestureControl, Singleton<CameraGestureControl>)

 public:
  void FocusPosition(Vec3 position);
  /// At least 10 pixels inside every edge of the screen.
  bool IsTargetInViewFrustum(Handle<SceneObject> target) const;

  Handle<Camera> camera;
  Handle<FogOfWar> fogOfWar;
};

}  // namespace tide
