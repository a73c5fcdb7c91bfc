/*
 * Names the fields of a day phase for reflection; the events OnModeStart and OnModeEnd are not
 * among them.
 */
#include "game/survival/clock/day_time_mode.h"

namespace tide {

REFLECT(DayTimeMode) {
  FIELD(name);
  FIELD(startTime);
  FIELD(endTime);
  FIELD(maxTemperature);
  FIELD(minTemperature);
  FIELD(isNight);
  FIELD(fogOfWarColor);
  FIELD(fogOfWarRadiusMultiplier);
  FIELD(fogOfWarPartialFogModifier);
  FIELD(lightColor);
  FIELD(lightIntensity);
  FIELD(ambientColor);
}

}  // namespace tide
