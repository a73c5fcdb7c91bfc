/*
 * Draws what a camera sees into a texture at once, outside its normal rendering, and reuses the
 * texture passed in if it still has the camera's pixel size.
 */
#include "game/ui/framework/panels/scene_picture.h"

#include "engine/render/camera.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

Handle<Camera> ScenePicture::GestureCamera() {
  return CameraGestureControl::Exists() ? CameraGestureControl::Instance()->camera : nullptr;
}

Ref<RenderTexture> ScenePicture::Take(Ref<RenderTexture> picture) {
  // The gesture camera goes first, and the main camera stands in when there is none.
  const Handle<Camera> camera = GestureCamera() ? GestureCamera() : Camera::main();
  if (!camera) return picture;
  if (!picture || picture->size() != camera->pixelSize()) picture = RenderTexture::Create(camera->pixelSize());
  // The camera's previous target is put back after the single draw, so its normal output goes on
  // as before.
  const Ref<RenderTexture> target = std::exchange(camera->targetTexture, picture);
  camera->Render();
  camera->targetTexture = target;
  return picture;
}

}  // namespace tide
