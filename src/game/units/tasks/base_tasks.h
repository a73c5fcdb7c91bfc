#pragma once

#include "engine/behavior/behavior_task.h"
#include "engine/engine.h"

namespace tide {

class Unit;

/// An action of a unit's tree.
class BaseAction : public ActionTask {
  REFLECTED(BaseAction, ActionTask)

 public:
  void OnWake() override;

 protected:
  Handle<Unit> unit;
};

/// A condition of a unit's tree.
class BaseConditional : public ConditionalTask {
  REFLECTED(BaseConditional, ConditionalTask)

 public:
  void OnWake() override;
  TaskStatus OnUpdate() final { return Holds() ? TaskStatus::Success : TaskStatus::Failure; }

 protected:
  virtual bool Holds() = 0;

  Handle<Unit> unit;
};

}  // namespace tide
