#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of the entries of every list.
class UICell : public Component {
  REFLECTED(UICell, Component)
};

}  // namespace tide
