#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class EffectAura;

/// A fire that warms whoever stands in its aura.
class SurvivalCampfire : public RTSEntityBehavior {
  REFLECTED(SurvivalCampfire, RTSEntityBehavior)

 public:
  /// Whether it burns.
  bool activated() const { return activated_; }

  Handle<EffectAura> effectAura;

 private:
  bool activated_ = false;
};

}  // namespace tide
