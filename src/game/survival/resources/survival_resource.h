#pragma once

#include "game/world/entity/entity.h"

namespace tide {

/// Something that units collect from: a tree, a rock, a box.
class SurvivalResource : public Entity {
  REFLECTED(SurvivalResource, Entity)

 public:
  /// After every collect.
  Event<SurvivalResource&> ResourceOnCollect;
};

}  // namespace tide
