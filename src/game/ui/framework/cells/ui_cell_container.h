#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of a list of cells.
class UICellContainer : public Component {
  REFLECTED(UICellContainer, Component)
};

}  // namespace tide
