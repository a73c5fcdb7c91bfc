#pragma once

#include "game/world/entity/entity_ref.h"

namespace tide {

/// What one entity modifier has applied so far.
class EntityModifierData : public Record {
  REFLECTED(EntityModifierData, Record)

 public:
  Ref<EntityListRef> entities = MakeRef<EntityListRef>();
  /// By entity id, the ids of the status effects that the modifier gave and takes back when it ends.
  Map<std::string, List<std::string>> statusEffectLookup;
};

}  // namespace tide
