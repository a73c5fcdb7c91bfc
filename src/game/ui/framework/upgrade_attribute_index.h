#pragma once

#include "engine/engine.h"

namespace tide {

/// The attributes of a character, in the order in which the upgrade screens list them.
ENUM(UpgradeAttributeIndex, HP, COMBAT, CRAFT, COOK, UPKEEP, SPEED);

}  // namespace tide
