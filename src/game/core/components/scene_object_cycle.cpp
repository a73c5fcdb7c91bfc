/*
 * Registers a component that announces the teardown of its object.
 */
#include "game/core/components/scene_object_cycle.h"

namespace tide {

REFLECT(SceneObjectCycle) {}

}  // namespace tide
