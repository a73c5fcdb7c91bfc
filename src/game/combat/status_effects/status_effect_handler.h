#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class StatusEffect;

/// Holds the status effects that an entity is under.
class StatusEffectHandler : public RTSEntityBehavior {
  REFLECTED(StatusEffectHandler, RTSEntityBehavior)

 public:
  /// In the order in which they were added.
  List<Ref<StatusEffect>> statusEffectList;
};

}  // namespace tide
