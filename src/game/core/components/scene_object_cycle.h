#pragma once

#include "engine/engine.h"

namespace tide {

/// Tells when its object is destroyed.
class SceneObjectCycle : public Component {
  REFLECTED(SceneObjectCycle, Component)

 public:
  Event<Handle<SceneObject>> OnDestroyEvent;

 protected:
  void OnTeardown() override { OnDestroyEvent.Invoke(object()); }
};

}  // namespace tide
