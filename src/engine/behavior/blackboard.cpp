#include "engine/behavior/blackboard.h"

namespace tide {

REFLECT(Blackboard) {}

}  // namespace tide
