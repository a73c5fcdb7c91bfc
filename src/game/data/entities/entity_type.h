/*
 * Sorts entities in two ways: by one EntityType, and by a set of EntityPropertyFlag bits that can
 * be combined, so one entity can play several roles. The helpers test and count those bits, and
 * the other enums name movement, hostility and the appear and disappear effects.
 */
#pragma once

#include <bit>

#include "engine/base/enum.h"

namespace tide {

ENUM(EntityType, None, Unit, PlayerUnit, SurvivalUnit, Building, Resource, Misc);

/// The roles an entity plays.
FLAGS(EntityPropertyFlag, None = 0, Default = 1 << 0, MainCamp = 1 << 1, CraftingFacility = 1 << 2,
      CookingFacility = 1 << 3, TransformationFacility = 1 << 4, BaseStation = 1 << 5, MainCampCar = 1 << 6,
      Campfire = 1 << 7, ItemStorage = 1 << 8, MapLocationIndicator = 1 << 9, Interactable = 1 << 10, Hero = 1 << 11,
      Controllable = 1 << 12, Survival = 1 << 13, Collect = 1 << 14, Craft = 1 << 15, Cook = 1 << 16, Deploy = 1 << 17,
      Turret = 1 << 18, Trap = 1 << 19, EnemyHabitat = 1 << 20, DroneStone = 1 << 21, DroneIron = 1 << 22,
      DroneScrap = 1 << 23, DroneElemental = 1 << 24, DroneUranium = 1 << 25);

ENUM(EntityMovementType, None, Player, Enemy, Boss, Flying);
ENUM(HostileType, Hostile, NonHostile, Default);
ENUM(EntityAppearEffect, Default, None, Fade);
ENUM(EntityDisappearEffect, Default, None, Fade, Animation);

/// Whether the two share a flag.
constexpr bool IsATypeOf(EntityPropertyFlag flags, EntityPropertyFlag target) { return HasAnyFlag(flags, target); }
// The cast is needed because std::popcount takes unsigned types only. None gives 0, and Hero |
// Controllable, bits 11 and 12, gives 2. Default has a bit of its own and counts as 1.
constexpr int FlagCount(EntityPropertyFlag flags) { return std::popcount(static_cast<unsigned>(flags)); }

}  // namespace tide
