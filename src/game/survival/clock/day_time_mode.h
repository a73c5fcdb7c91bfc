#pragma once

#include "engine/engine.h"

namespace tide {

/// One phase of the day. Times are game minutes; a phase that ends before it starts runs past midnight.
class DayTimeMode : public Record {
  REFLECTED(DayTimeMode, Record)

 public:
  std::string name;
  float startTime = 0;
  float endTime = 1080;
  float maxTemperature = 25;
  float minTemperature = 25;
  bool isNight = false;
  Color fogOfWarColor;
  /// On the vision of units that the night affects.
  float fogOfWarRadiusMultiplier = 0;
  float fogOfWarPartialFogModifier = 0;
  Color lightColor;
  float lightIntensity = 0;
  /// The light of the whole sky; none leaves it as it is.
  std::optional<Color> ambientColor;
  Action<> OnModeStart;
  Action<> OnModeEnd;
};

}  // namespace tide
