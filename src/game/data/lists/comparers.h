#pragma once

#include "engine/engine.h"

namespace tide {

class CookingConfig;
class CraftingConfig;
class PowerupConfig;
class SurvivalItemConfig;
class SurvivalItemData;
class WeaponConfig;

ENUM(SortingEnum, defaultOrder, name, rarity, itemType, weaponType, attackType, damage, cooldown, speed, durability,
     cost, foodValue, timeCost, cookLevel);

/// These answer below, at or above 0. Missing rows go last, and equipment first, in either direction.
namespace SurvivalItemConfigCompareUtils {
int CompareSurvivalItemConfig(const Ref<SurvivalItemConfig>& x, const Ref<SurvivalItemConfig>& y, SortingEnum sorting,
                              bool ascending);
int CompareWeaponConfig(const WeaponConfig& x, const WeaponConfig& y, SortingEnum sorting, bool ascending);
}  // namespace SurvivalItemConfigCompareUtils

/// The order of a list on screen. Some keys give no consistent order, so sort with `List::Sort` only:
/// `recipes.Sort(CraftingConfigComparer{SortingEnum::name})`.
template <class T>
struct ListComparer {
  int Compare(const Ref<T>& x, const Ref<T>& y) const;
  bool operator()(const Ref<T>& x, const Ref<T>& y) const { return Compare(x, y) < 0; }

  SortingEnum sorting = SortingEnum::defaultOrder;
  bool ascending = true;
};

using SurvivalItemDataComparer = ListComparer<SurvivalItemData>;
using CraftingConfigComparer = ListComparer<CraftingConfig>;
using CookingConfigComparer = ListComparer<CookingConfig>;
using PowerupConfigComparer = ListComparer<PowerupConfig>;

template <>
int SurvivalItemDataComparer::Compare(const Ref<SurvivalItemData>& x, const Ref<SurvivalItemData>& y) const;
/// Where a weapon is involved, all that counts is whether the squad can use it.
template <>
int CraftingConfigComparer::Compare(const Ref<CraftingConfig>& x, const Ref<CraftingConfig>& y) const;
template <>
int CookingConfigComparer::Compare(const Ref<CookingConfig>& x, const Ref<CookingConfig>& y) const;
template <>
int PowerupConfigComparer::Compare(const Ref<PowerupConfig>& x, const Ref<PowerupConfig>& y) const;

}  // namespace tide
