/*
 * Holds one timed event as table data: a name, a start and an end, its features, and two reset
 * numbers that default to 0.
 */
#pragma once

#include "game/data/tables/serializable_date_time.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

/// A timed event.
class EventConfig : public StaticGameConfig {
  REFLECTED(EventConfig, StaticGameConfig)

 public:
  std::string eventName;
  SerializableDateTime startDate;
  SerializableDateTime endDate;
  List<std::string> featureList;
  int adResetLimit = 0;
  int gemResetCost = 0;
};

}  // namespace tide
