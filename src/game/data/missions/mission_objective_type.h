/*
 * Names the kinds of mission goal; `DailyMissionConfig` also derives its text keys from these
 * names.
 */
#pragma once

#include "engine/base/enum.h"

namespace tide {

ENUM(MissionObjectiveType, MissionChanged, CurrencyEarned, StageCompleted, CharacterUpgraded, EnemyDefeated,
     ShopPurchased, CharacterSkillUsed, WeaponCrafted, FoodCreated, BuildingConstructed, DailyEventCompleted);

}  // namespace tide
