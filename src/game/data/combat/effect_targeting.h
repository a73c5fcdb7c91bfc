#pragma once

#include "engine/base/enum.h"

namespace tide {

/// Whom a weapon or a command may be aimed at.
ENUM(EffectTargetingType, Enemy, Ally, AllyExceptSelf, Self, AllExceptSelf, All, Position, BuildingMode, None, Special);
/// Whom a hit or an aura reaches.
ENUM(EffectAffectingType, Enemy, Ally, AllyExceptSelf, Self, AllExceptSelf, All, None);
ENUM(EffectAffectingAreaType, Self, Aura, Global);

}  // namespace tide
