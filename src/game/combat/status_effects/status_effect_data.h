#pragma once

#include "game/world/records/savable_object.h"

namespace tide {

/// The part of a status effect that is saved.
class StatusEffectData : public Record {
  REFLECTED(StatusEffectData, Record)

 public:
  int id = 0;
  SavableEntity source;
  SavableEntity target;
  std::string statusEffectConfigId;
};

}  // namespace tide
