#pragma once

#include "engine/engine.h"

namespace tide {

/// What one scene hands to the next.
using SceneData = Map<std::string, AnyValue>;

/// Implemented by components on a scene's root objects, or below a `SceneDataReceiverParent`.
class ISceneDataReceiver {
 public:
  virtual ~ISceneDataReceiver() = default;
  virtual void ReceiveSceneData(const SceneData& data) = 0;
};

/// Passes scene data on to the receivers on its own object and the active objects below it.
class SceneDataReceiverParent : public Component, public ISceneDataReceiver {
  REFLECTED(SceneDataReceiverParent, Component)

 public:
  void ReceiveSceneData(const SceneData& data) override;
};

}  // namespace tide
