#pragma once

#include "game/world/records/savable_object.h"

namespace tide {

/// The part of a status effect that is saved.
class StatusEffectData : public Record {
  REFLECTED(StatusEffectData, Record)

 public:
  /// What the effect's giver sets in place of the row's "value" and "percentage".
  struct StatusEffectCustomData {
    REFLECTED_STRUCT(StatusEffectCustomData)

    float customValue = 0;
    float customPercentage = 0;
  };

  int id = 0;
  SavableEntity source;
  SavableEntity target;
  std::string statusEffectConfigId;
  StatusEffectCustomData customData;
};

}  // namespace tide
