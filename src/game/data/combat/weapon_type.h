#pragma once

#include "engine/base/enum.h"

namespace tide {

/// `Percentage` is a share of the target's maximum hit points.
ENUM(WeaponDamageType, Flat, Percentage);
ENUM(AttackInterruptType, Never, BeforeHit, Always);
ENUM(WeaponModelPosition, None, Side, Back, InUse);

// The members of these two are spelled as the icons that they name.
ENUM(AttackType, normal, pierce, explosive, beam);
ENUM(WeaponType, PISTOL, SHOTGUN, SNIPER, ASSAULTGUN, EXPLOSIVE, MELEE, COMMON_RANGE, DEFAULT);

}  // namespace tide
