#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class StatusEffect;

/// Holds the status effects that an entity is under.
class StatusEffectHandler : public RTSEntityBehavior {
  REFLECTED(StatusEffectHandler, RTSEntityBehavior)

 public:
  /// Answers whether the effect was applied. `registered` is for an effect that is in the list already.
  bool AddStatus(Ref<StatusEffect> effect, bool registered);
  void RemoveStatusByConfigId(const std::string& configId);

  /// In the order in which they were added.
  List<Ref<StatusEffect>> statusEffectList;
};

}  // namespace tide
