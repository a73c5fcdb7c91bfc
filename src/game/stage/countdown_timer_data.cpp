/*
 * Registers the stored fields for reflection; the remaining time is derived from them.
 */
#include "game/stage/countdown_timer_data.h"

namespace tide {

REFLECT(CountdownTimerData) {
  FIELD(id);
  FIELD(duration);
  FIELD(elapsedTime);
  FIELD(isPaused);
  FIELD(desc);
}

}  // namespace tide
