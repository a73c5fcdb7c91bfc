#pragma once

#include "engine/engine.h"

namespace tide {

/// The bar above an entity that shows its hit points.
class HitPointBar : public Component {
  REFLECTED(HitPointBar, Component)

 public:
  /// Changes are shown without animation.
  bool forceInstant = false;
};

}  // namespace tide
