#pragma once

#include "game/data/combat/weapon_type.h"
#include "game/data/lists/comparers.h"
#include "game/data/survival/survival_item_type.h"

namespace tide {

/// The screen that opens the filter popup, which decides what the popup offers.
ENUM(FilterSetting, Shop, Crafting, Cooking, MainCamp);
/// The kind of list that is filtered.
ENUM(MainFilter, None, Equipable, Material, Item);
/// The bits of `FilterData::itemTypes`.
ENUM(ItemTypeFilterEnum, Equipable, Deployable, Consumable, Food, Material);

/// What a list is narrowed to, and its order. In a bit set, 0 stands for everything.
struct FilterData {
  /// -1 for any.
  int level = 0;
  /// Bit i for rarity i + 1.
  int rarities = 0;
  /// A bit for each `ItemTypeFilterEnum`.
  int itemTypes = 0;
  /// A bit for each `WeaponType`.
  int weaponTypes = 0;
  /// A bit for each `BuildingFilterType`.
  int buildingTypes = 0;
  /// A bit for each `AttackType`.
  int attackTypes = 0;
  /// A bit for each cost currency of the shop.
  int costTypes = 0;
  /// A bit for each hero of the squad.
  int charIndexs = 0;
  /// A bit for each `ResearchConfigPage`.
  int researchPages = 0;
  /// Only what can be made now.
  bool onlyAvailable = false;
  SortingEnum sorting = SortingEnum::defaultOrder;
  bool ascending = true;

  /// Nothing narrows the list; the order does not count.
  bool IsDefault() const;
  Set<SurvivalItemType> GetItemTypeHash() const;
  /// Melee brings the common range and the default types with it.
  Set<WeaponType> GetWeaponTypeHash() const;
  Set<AttackType> GetAttackTypeHash() const;
};

}  // namespace tide
