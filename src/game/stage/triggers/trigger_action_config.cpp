#include "game/stage/triggers/trigger_action_config.h"

namespace tide {

REFLECT(TriggerActionParams) {}

REFLECT(TriggerActionConfig) {
  FIELD(type);
  FIELD(parameters);
}

}  // namespace tide
