/*
 * Registers the fields of a daily event schedule row for reflection.
 */
#include "game/data/missions/daily_event_schedule_config.h"

namespace tide {

REFLECT(DailyEventScheduleConfig) {
  FIELD(day);
  FIELD(availableStageTypes);
}

}  // namespace tide
