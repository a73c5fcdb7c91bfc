/*
 * Lists the fields of an authored trigger for reflection.
 */
#include "game/stage/triggers/trigger_config.h"

namespace tide {

REFLECT(TriggerConfig) {
  FIELD(desc);
  FIELD(id);
  FIELD(enabled);
  FIELD(onceOnly);
  FIELD(conditions);
  FIELD(actions);
}

}  // namespace tide
