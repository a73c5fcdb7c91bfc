#pragma once

#include "engine/engine.h"

namespace tide {

/// Marks an object in a template.
class Activatable : public Component {
  REFLECTED(Activatable, Component)
};

}  // namespace tide
