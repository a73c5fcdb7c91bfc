/*
 * Moves the hub camera to a named view by tweening its position, rotation and field of view over
 * the same time. Names are gathered once on waking, and an index into them is used directly on
 * CameraDatas, so that list must keep its order and length afterwards.
 */
#include "game/ui/menus/widgets/camera_movement_control.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace tide {

REFLECT(CameraMovementControl::CameraSettingData) {
  FIELD(name);
  FIELD(position);
  FIELD(rotation);
  FIELD(fieldOfView);
}

REFLECT(CameraMovementControl) {
  FIELD(_camera);
  FIELD(CameraDatas);
}

void CameraMovementControl::OnWake() {
  Super::OnWake();
  dataLookup_ = CameraDatas.Select([](const CameraSettingData& data) { return data.name; });
}

void CameraMovementControl::MoveCamera(const std::string& camDataName, float time) {
  const int index = dataLookup_.IndexOf(camDataName);
  if (index < 0 || !_camera) return;
  const CameraSettingData& data = CameraDatas[index];
  Tweens::LocalMove(_camera->object(), data.position, time);
  Tweens::LocalRotate(_camera->object(), data.rotation, time);
  // The tween callbacks hold their own handle and test it at each call, since the camera may be
  // destroyed while the move is still running.
  const Handle<Camera> camera = _camera;
  Tweens::To(camera,
             TweenProperty([camera] { return camera ? camera->fieldOfView : 0.0f; },
                           [camera](float value) {
                             if (camera) camera->fieldOfView = value;
                           }),
             data.fieldOfView, time);
}

}  // namespace tide
