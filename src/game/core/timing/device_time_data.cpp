/*
 * Registers both clock readings as reflected fields of the record.
 */
#include "game/core/timing/device_time_data.h"

namespace tide {

REFLECT(DeviceTimeData) {
  FIELD(deviceTime);
  FIELD(timeSinceBoot);
}

}  // namespace tide
