/*
 * Registers the wall clock manager, which has no reflected fields.
 */
#include "game/core/timing/real_time_manager.h"

namespace tide {

REFLECT(RealTimeManager) {}

}  // namespace tide
