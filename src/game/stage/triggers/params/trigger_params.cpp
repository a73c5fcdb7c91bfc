/*
 * Registers the parameter base classes, which have no fields of their own.
 */
#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

REFLECT(TriggerParams) {}
REFLECT(TriggerActionParams) {}
REFLECT(TriggerConditionParams) {}

}  // namespace tide
