/*
 * Registers a timed event's name, dates, features and reset settings for reflection.
 */
#include "game/data/missions/event_config.h"

namespace tide {

REFLECT(EventConfig) {
  FIELD(eventName);
  FIELD(startDate);
  FIELD(endDate);
  FIELD(featureList);
  FIELD(adResetLimit);
  FIELD(gemResetCost);
}

}  // namespace tide
