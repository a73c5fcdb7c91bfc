#pragma once

#include "engine/behavior/shared.h"

namespace tide {

/// A kind of work. Its name is also that of the state in which a unit does it.
ENUM(FsmActionType, None = -1, AttackIdle = 1, Attack = 2, Collect = 3, ReturnHome = 5, ExchangeResource = 9,
     InteractWithFacility = 13, Idle = 14, Move = 15, Follow = 16, Deploy = 17, GetToolFromMainCamp = 18,
     CastSkill = 19, Construct = 20);

using SharedFsmActionType = Shared<FsmActionType>;

namespace FsmActionTypeUtils {
inline std::string ToFsmEventString(FsmActionType type) { return "To" + GetName(type); }
}  // namespace FsmActionTypeUtils

}  // namespace tide
