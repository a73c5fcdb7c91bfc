#pragma once

#include "engine/base/enum.h"

namespace tide {

/// An item's category, and masks of categories. `Fuel` and `Special` only mark list filters.
FLAGS(SurvivalItemType, None = 0, Food = 1, Material = 2, Weapon = 4, Armor = 8, Tool = 16, Deployable = 32,
      Consumable = 64, Unused = 128, Equipable = 28, NonFunctionalItemTypes = 2, FunctionalItemTypes = 125,
      StackableItemTypes = 2, NonStackableItemTypes = 125, PurchasableItemTypes = 97, Fuel = -999, Special = -999);

ENUM(SurvivalConsumableFunctionalType, None, ApplyStatusEffect, RemoveStatusEffect, FogRemoval, SavePoint,
     AddItemToBase);

/// Whether the two share a flag.
constexpr bool IsATypeOf(SurvivalItemType type, SurvivalItemType mask) { return HasAnyFlag(type, mask); }

}  // namespace tide
