#pragma once

#include "engine/engine.h"

namespace tide {

/// The host of an island's layout. Its builder and its scene provider are components of the same object.
class SurvivalDungeon : public Component {
  REFLECTED(SurvivalDungeon, Component)

 public:
  /// Lays the island out and spawns it.
  void Build();
};

}  // namespace tide
