#pragma once

#include "engine/engine.h"

namespace tide {

class Camera;
class Canvas;
class Light;

/// The objects of a stage's scene that many parts of the game reach for.
class StageSharedObjects : public Component {
  REFLECTED(StageSharedObjects, Component)

 public:
  /// None outside a stage.
  static Handle<StageSharedObjects> instance();

  Handle<Light> directionalLight;
  Handle<SceneObject> environmentSoftParticle;
  Handle<Camera> mainCam;
  Handle<Canvas> uiCanvas;

  // As the camera was when the scene woke.
  LayerMask cullingMask;
  bool useEnginePostProcessing = false;
  bool useMobilePostProcessing = false;

  void SetCameraCullingMaskToNothing();
  void ResetCameraCullingMask();

 protected:
  void OnWake() override;
};

}  // namespace tide
