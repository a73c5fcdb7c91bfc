#pragma once

#include "engine/engine.h"

namespace tide {

class Camera;

/// Turns a label or bar in the world the way the stage's camera looks.
class FaceCamera : public Component {
  REFLECTED(FaceCamera, Component)

 public:
  /// Its own object unless set.
  Handle<SceneObject> targetTransform;

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  Handle<Camera> cam_;
};

}  // namespace tide
