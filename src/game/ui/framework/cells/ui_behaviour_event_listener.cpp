/*
 * Registers the resize listener for reflection, with no fields of its own.
 */
#include "game/ui/framework/cells/ui_behaviour_event_listener.h"

namespace tide {

REFLECT(UIBehaviourEventListener) {}

}  // namespace tide
