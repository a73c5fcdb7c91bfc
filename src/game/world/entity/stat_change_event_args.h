#pragma once

#include "engine/engine.h"

namespace tide {

/// One change of a stat: a positive `amount` raises it.
struct StatChangeEventArgs {
  /// Who caused the change or, in the causer's events, whom it befell. May be none.
  Handle<SceneObject> eventObject = nullptr;
  float amount = 0;
  /// A label for the stage's damage records; may be empty.
  std::string source = {};
};

}  // namespace tide
