#include "game/stage/triggers/trigger_manager.h"

namespace tide {

REFLECT(TriggerManager) {}

}  // namespace tide
