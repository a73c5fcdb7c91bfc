#pragma once

#include "engine/engine.h"

namespace tide {

/// Shows one of several looks that a template provides.
class GraphicSwitch : public Component {
  REFLECTED(GraphicSwitch, Component)

 public:
  /// Option 1 is on, option 0 off.
  virtual void Switch(bool on) { Switch(on ? 1 : 0); }
  /// The base has no options.
  virtual void Switch(int /*idx*/) {}
};

}  // namespace tide
