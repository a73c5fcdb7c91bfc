#pragma once

#include "engine/engine.h"

namespace tide {

/// The game clock as the player's profile keeps it.
class DeviceTimeData : public Record {
  REFLECTED(DeviceTimeData, Record)

 public:
  /// Seconds since 1970 at the last synchronisation; 0 before the first.
  double deviceTime = 0;
  /// The boot clock at that moment, in whole seconds.
  double timeSinceBoot = 0;
};

}  // namespace tide
