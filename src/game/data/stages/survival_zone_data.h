#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(EntityAssignMode, Repeat, OneOnly, Share);

/// How many entities of the row `Key` a zone gets.
struct EntityZoneValue {
  REFLECTED_STRUCT(EntityZoneValue)
  std::string Key;
  int Min = 0;
  int Max = 0;
  int GroupSize = 0;
};

/// What one zone of a random island holds.
struct SurvivalZoneData {
  REFLECTED_STRUCT(SurvivalZoneData)
  EntityAssignMode mode = EntityAssignMode::Repeat;
  List<EntityZoneValue> entities;
  bool baseArea = true;
  bool includePathPoints = true;
  bool includePaddingPoints = true;
};

}  // namespace tide
