#pragma once

#include "game/core/singleton.h"

namespace tide {

class Camera;

/// Named views of the hub's camera, and a smooth move to one of them.
class CameraMovementControl : public Singleton<CameraMovementControl> {
  REFLECTED(CameraMovementControl, Singleton<CameraMovementControl>)

 public:
  struct CameraSettingData {
    REFLECTED_STRUCT(CameraSettingData)

    std::string name;
    /// Local, as the Euler angles in degrees.
    Vec3 position;
    Vec3 rotation;
    float fieldOfView = 32;
  };

  Handle<Camera> _camera;
  List<CameraSettingData> CameraDatas;

  /// An unknown name leaves the camera where it is.
  void MoveCamera(const std::string& camDataName, float time);

 protected:
  void OnWake() override;

 private:
  /// The names, in the order of `CameraDatas`.
  List<std::string> dataLookup_;
};

}  // namespace tide
