#pragma once

#include "engine/engine.h"

namespace tide {

/// Sets up the entities that a scene or a map piece holds below this object and below the extra holders.
class ScenePreplaceUnitSetup : public Component {
  REFLECTED(ScenePreplaceUnitSetup, Component)

 public:
  void Setup();

  List<Handle<SceneObject>> extraEntityHolders;
  bool autoSetup = true;

 protected:
  void OnWake() override;
};

}  // namespace tide
