#pragma once

#include "engine/engine.h"

namespace tide {

/// An entity's mark on the minimap.
class MinimapIcon : public Component {
  REFLECTED(MinimapIcon, Component)
};

}  // namespace tide
