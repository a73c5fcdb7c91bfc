#include "game/units/states/unit_state_action.h"

#include "game/world/entity/rts_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(UnitStateAction) {}

Handle<Entity> UnitStateAction::entity() const {
  if (!entity_) entity_ = RTSExtensions::GetRootEntity(owner());
  return entity_;
}

Handle<Unit> UnitStateAction::unit() const {
  if (!unit_) unit_ = entity().As<Unit>();
  return unit_;
}

bool UnitStateAction::OtherActionsDone() const {
  return state().actions.All([this](const Ref<StateAction>& action) {
    if (action.get() == this || action->finished()) return true;
    const auto* companion = dynamic_cast<const IFsmStateActionStopWhenAllActionFinish*>(action.get());
    return companion && companion->ConsiderAsFinished();
  });
}

}  // namespace tide
