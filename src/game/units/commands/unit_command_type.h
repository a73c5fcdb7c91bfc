#pragma once

#include "engine/base/enum.h"

namespace tide {

/// What a unit is told to do. Saved as its number.
ENUM(UnitCommandType, None, Attack, AttackFollow, AttackMove, AttackNearest, CastSkill, Move, Collect,
     InteractWithFacility, Deploy, ExchangeResource, PlayAnim, Construct, TransformToCar, TransformToBase,
     CampfireRefill, ShowFacilityPopup, SelfDestruct, ReturnToBase, ExchangeResourceInstant);

}  // namespace tide
