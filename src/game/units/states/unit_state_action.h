#pragma once

#include "engine/engine.h"
#include "engine/fsm/state_action.h"

namespace tide {

class Entity;
class Unit;

/// An action that only accompanies the others of its state, so that nothing need wait for it.
class IFsmStateActionStopWhenAllActionFinish {
 public:
  virtual ~IFsmStateActionStopWhenAllActionFinish() = default;
  virtual bool ConsiderAsFinished() const = 0;
};

/// The base of the actions in an entity's machines.
class UnitStateAction : public StateAction {
  REFLECTED(UnitStateAction, StateAction)

 protected:
  // Asked many times a frame by every machine's actions: found once, then answered in line.
  Handle<Entity> entity() const { return entity_ ? entity_ : FindEntity(); }
  /// None if the entity is no unit.
  Handle<Unit> unit() const { return unit_ ? unit_ : FindUnit(); }
  /// Whether every other action of the state has finished, or counts as finished.
  bool OtherActionsDone() const;

 private:
  struct OtherAction {
    const StateAction* action;
    /// None unless it is one.
    const IFsmStateActionStopWhenAllActionFinish* companion;
  };

  Handle<Entity> FindEntity() const;
  Handle<Unit> FindUnit() const;

  mutable Handle<Entity> entity_;
  mutable Handle<Unit> unit_;
  /// The state's other actions, found once: a state keeps its actions.
  mutable List<OtherAction> others_;
  mutable const MachineState* othersOf_ = nullptr;
};

}  // namespace tide
