/*
 * Finds the entity and unit an action belongs to, unit() by way of entity(), and tells an action
 * when the rest of its state is done.
 */
#include "game/units/states/unit_state_action.h"

#include "game/world/entity/rts_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(UnitStateAction) {}

Handle<Entity> UnitStateAction::FindEntity() const { return entity_ = RTSExtensions::GetRootEntity(owner()); }

Handle<Unit> UnitStateAction::FindUnit() const { return unit_ = entity().As<Unit>(); }

bool UnitStateAction::OtherActionsDone() const {
  const MachineState& current = state();
  // Rebuilt only when the state differs, which saves the casts on later frames.
  if (othersOf_ != &current) {
    others_.clear();
    for (const Ref<StateAction>& action : current.actions) {
      if (action.get() == this) continue;
      others_.Add({action.get(), dynamic_cast<const IFsmStateActionStopWhenAllActionFinish*>(action.get())});
    }
    othersOf_ = &current;
  }
  // An action alone in its state gets true at once.
  return others_.All([](const OtherAction& other) {
    return other.action->finished() || (other.companion && other.companion->ConsiderAsFinished());
  });
}

}  // namespace tide
