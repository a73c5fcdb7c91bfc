/*
 * Looks up the owning unit once, when a task wakes, so that subclasses can use it directly.
 */
#include "game/units/tasks/base_tasks.h"

#include "game/world/entity/rts_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(BaseAction) {}

void BaseAction::OnWake() { unit = RTSExtensions::GetRootUnit(owner()); }

REFLECT(BaseConditional) {}

void BaseConditional::OnWake() { unit = RTSExtensions::GetRootUnit(owner()); }

}  // namespace tide
