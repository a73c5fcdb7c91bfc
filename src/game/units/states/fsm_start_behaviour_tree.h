#pragma once

#include "engine/engine.h"
#include "engine/fsm/state_action.h"

namespace tide {

/// Runs one of the unit's behaviour trees for as long as its state lasts.
class FsmStartBehaviourTree : public StateAction {
  REFLECTED(FsmStartBehaviourTree, StateAction)

 public:
  /// Empty for the default tree of the unit's row.
  std::string behaviourTreeName;
};

}  // namespace tide
