#pragma once

#include "engine/engine.h"

namespace tide {

/// Turns the particles of the system on its object into plain objects, then removes the system and itself.
class ParticleToSceneObject : public Component {
  REFLECTED(ParticleToSceneObject, Component)

 protected:
  void OnEnable() override;
};

}  // namespace tide
