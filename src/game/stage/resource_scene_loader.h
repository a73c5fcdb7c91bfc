#pragma once

#include "engine/engine.h"

namespace tide {

/// For a new game, adds the scene with the stage's hand-placed resources: its scene's name followed by "_res".
class ResourceSceneLoader : public Component {
  REFLECTED(ResourceSceneLoader, Component)

 protected:
  void OnWake() override;
};

}  // namespace tide
