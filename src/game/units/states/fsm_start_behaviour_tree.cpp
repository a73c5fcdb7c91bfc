#include "game/units/states/fsm_start_behaviour_tree.h"

namespace tide {

REFLECT(FsmStartBehaviourTree) { FIELD(behaviourTreeName); }

}  // namespace tide
