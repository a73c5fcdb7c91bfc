#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Has the camera of its object draw depth alone.
class SetCameraShader : public Component {
  REFLECTED(SetCameraShader, Component)

 protected:
  void OnEnable() override;
};

}  // namespace tide
