/*
 * Registers the fields of the stage picks and of a timed event's progress for reflection.
 */
#include "game/meta/game_event_data.h"

namespace tide {

REFLECT(DailyEventStageData) {
  FIELD(groupId);
  FIELD(isDoubleReward);
  FIELD(eventId);
}

REFLECT(GameEventData) {
  FIELD(packageRecord);
  FIELD(packageAdResetRecord);
  FIELD(packageResetTime);
  FIELD(lastEventPickedTime);
  FIELD(pickedEvents);
}

}  // namespace tide
