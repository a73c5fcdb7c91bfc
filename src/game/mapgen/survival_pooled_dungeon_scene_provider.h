#pragma once

#include "engine/engine.h"

namespace tide {

/// Turns the markers of an island's layout into scene objects.
class SurvivalPooledDungeonSceneProvider : public Component {
  REFLECTED(SurvivalPooledDungeonSceneProvider, Component)

 public:
  /// What is built goes below it.
  Handle<SceneObject> itemParent;
  /// Spawns no entities: a resumed stage takes them from its save.
  bool filterEntity = false;
  bool setupEntity = false;
  /// Spawns no path-finding blockers.
  bool filterBlockDummy = false;
};

}  // namespace tide
