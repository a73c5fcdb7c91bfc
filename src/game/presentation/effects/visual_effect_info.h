#pragma once

#include "engine/base/action.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// Where an effect starts, how it is turned, and what it acts on.
struct VisualEffectInfo {
  Vec3 position{};
  Quat rotation{};
  Handle<SceneObject> target{};
  /// Runs just before the effect starts, to bring `position` and `rotation` up to date.
  Action<VisualEffectInfo&> updatePosition{};
};

}  // namespace tide
