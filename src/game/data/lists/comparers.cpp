/*
 * Orders items, weapons, recipes and powerups for sorted lists, with a negative result when x goes
 * first and 0 for a tie. The comparers take the mode and direction from their sorting and
 * ascending members. Where a mode concerns an item, they find the item row and hand it to
 * CompareSurvivalItemConfig, which passes weapon fields on to CompareWeaponConfig. Signed applies
 * the direction to a result, while results of Prefer are returned without it, so missing entries
 * stay last in both directions.
 */
#include "game/data/lists/comparers.h"

#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_item_data.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using SurvivalItemConfigCompareUtils::CompareSurvivalItemConfig;

// Negating reverses the order and leaves a tie at 0.
int Signed(int order, bool ascending) { return ascending ? order : -order; }

template <class T>
int Order(const T& x, const T& y) {
  return x < y ? -1 : y < x ? 1 : 0;
}

/// Puts the one for which something holds first.
int Prefer(bool x, bool y) { return Order(y, x); }

/// Each field decides only if those before it are equal.
template <class Row, class... Fields>
int OrderBy(const Row& x, const Row& y, Fields... fields) {
  // Compares tuples of references, so no field is copied. For time and then food, (5, 2) goes
  // before (5, 3), because the equal times leave the decision to the food.
  return Order(std::tie(x.*fields...), std::tie(y.*fields...));
}

// Compares the translated names, so the order can change with the language.
int OrderByName(const StaticGameConfig& x, const StaticGameConfig& y) {
  return CompareForDisplay(LocalizationManager::Localize(x.displayName()),
                           LocalizationManager::Localize(y.displayName()));
}

bool IsEquipable(const SurvivalItemConfig& item) { return IsATypeOf(item.itemType, SurvivalItemType::Equipable); }
bool IsWeapon(const Ref<SurvivalItemConfig>& item) { return item && item->itemType == SurvivalItemType::Weapon; }

int CompareAsEquipment(const SurvivalItemConfig& x, const SurvivalItemConfig& y, SortingEnum sorting, bool ascending) {
  // Equipable items come first whether the list ascends or descends, since this result does not
  // pass through Signed.
  if (IsEquipable(x) != IsEquipable(y)) return Prefer(IsEquipable(x), IsEquipable(y));
  if (!IsEquipable(x)) return Signed(OrderByName(x, y), ascending);
  // Reached only when both items are equipable. Both weapon rows are dereferenced, so they must
  // exist.
  return SurvivalItemConfigCompareUtils::CompareWeaponConfig(*x.weapon(), *y.weapon(), sorting, ascending);
}

// Holds for anything that is not a weapon, a null item included, and for a weapon without a type.
// A typed weapon needs a wild card type or at least one hero whose character lists that type.
bool SquadCanUse(const Ref<SurvivalItemConfig>& item) {
  const std::string weaponType = IsWeapon(item) ? item->weapon()->weaponType : "";
  if (weaponType.empty()) return true;
  const Handle<GameConfigManager> tables = GameConfigManager::Instance();
  if (const Ref<WeaponTypeConfig> type = tables->weaponTypeConfig[weaponType]; type && type->isWildCard) return true;
  return CharacterControlManager::Instance()->survivalCharacters.Any([&](const Handle<Unit>& hero) {
    // An empty hero handle gives no character and so cannot make a weapon usable.
    const Ref<CharacterConfig> character =
        hero ? tables->characterConfig.GetDict().Get(hero->entityConfigId()) : nullptr;
    return character && character->weaponType.Contains(weaponType);
  });
}

}  // namespace

int SurvivalItemConfigCompareUtils::CompareSurvivalItemConfig(const Ref<SurvivalItemConfig>& x,
                                                              const Ref<SurvivalItemConfig>& y, SortingEnum sorting,
                                                              bool ascending) {
  // A missing row goes after a present one in both directions, and two missing rows tie.
  if (!x || !y) return Prefer(x != nullptr, y != nullptr);
  if (sorting < SortingEnum::name || sorting > SortingEnum::durability) return 1;
  // Depends on the order of the enumerators: every mode from weaponType to durability is treated
  // as a field of the weapon row. A new mode placed in that range would end up here too.
  if (sorting >= SortingEnum::weaponType) return CompareAsEquipment(*x, *y, sorting, ascending);
  // Items of equal rarity fall through to the comparison by name at the end.
  if (sorting == SortingEnum::rarity && x->rarity != y->rarity) return Signed(Order(x->rarity, y->rarity), ascending);
  if (sorting == SortingEnum::itemType) {
    if (x->itemType != y->itemType) return Signed(Order(x->itemType, y->itemType), ascending);
    // Within one item type, equipable items are ordered by weapon type and the others by name.
    return CompareAsEquipment(*x, *y, SortingEnum::weaponType, ascending);
  }
  return Signed(OrderByName(*x, *y), ascending);
}

int SurvivalItemConfigCompareUtils::CompareWeaponConfig(const WeaponConfig& x, const WeaponConfig& y,
                                                        SortingEnum sorting, bool ascending) {
  switch (sorting) {
    case SortingEnum::weaponType: return Signed(CompareForDisplay(x.weaponType, y.weaponType), ascending);
    case SortingEnum::attackType: return Signed(CompareForDisplay(x.attackType, y.attackType), ascending);
    case SortingEnum::damage: return Signed(Order(x.damage, y.damage), ascending);
    case SortingEnum::cooldown: return Signed(Order(x.cooldownInterval, y.cooldownInterval), ascending);
    case SortingEnum::speed: return Signed(Order(x.speedMultiplier, y.speedMultiplier), ascending);
    case SortingEnum::durability: return Signed(Order(x.durability, y.durability), ascending);
    // A mode that is not a weapon field makes the two weapons tie.
    default: return 0;
  }
}

template <>
int SurvivalItemDataComparer::Compare(const Ref<SurvivalItemData>& x, const Ref<SurvivalItemData>& y) const {
  // Item data carries only the id of its row, so the row is looked up for each comparison. A null
  // item gives a null row and therefore goes last.
  const auto rowOf = [](const Ref<SurvivalItemData>& item) {
    return item ? GameConfigManager::Instance()->itemConfig[item->itemConfigId] : nullptr;
  };
  return CompareSurvivalItemConfig(rowOf(x), rowOf(y), sorting, ascending);
}

template <>
int CraftingConfigComparer::Compare(const Ref<CraftingConfig>& x, const Ref<CraftingConfig>& y) const {
  if (!x || !y) return Prefer(x != nullptr, y != nullptr);
  const Ref<SurvivalItemConfig> xItem = x->ResultItem();
  const Ref<SurvivalItemConfig> yItem = y->ResultItem();
  if (IsWeapon(xItem) || IsWeapon(yItem)) return Prefer(SquadCanUse(xItem), SquadCanUse(yItem));
  // Time and default order come from the recipe itself; the remaining modes compare the items that
  // the recipes produce.
  if (sorting == SortingEnum::timeCost) return Signed(Order(x->time_cost, y->time_cost), ascending);
  if (sorting == SortingEnum::defaultOrder) return Signed(Order(x->sortingOrder, y->sortingOrder), ascending);
  return CompareSurvivalItemConfig(xItem, yItem, sorting, ascending);
}

template <>
int CookingConfigComparer::Compare(const Ref<CookingConfig>& x, const Ref<CookingConfig>& y) const {
  if (!x || !y) return Prefer(x != nullptr, y != nullptr);
  // These member pointers let each mode list the same three fields in its own order of importance.
  constexpr auto time = &CookingConfig::time_cost;
  constexpr auto food = &CookingConfig::foodValue;
  constexpr auto place = &CookingConfig::sortingOrder;
  switch (sorting) {
    case SortingEnum::timeCost: return Signed(OrderBy(*x, *y, time, food, place), ascending);
    case SortingEnum::defaultOrder: return OrderBy(*x, *y, place);
    case SortingEnum::cookLevel: return Signed(OrderBy(*x, *y, place, food, time), ascending);
    // Other modes compare by food value. At equal food the shorter time goes first when ascending,
    // and descending reverses the tie-breakers along with the main field.
    default: return Signed(OrderBy(*x, *y, food, time, place), ascending);
  }
}

template <>
int PowerupConfigComparer::Compare(const Ref<PowerupConfig>& x, const Ref<PowerupConfig>& y) const {
  // These modes judge a powerup by its first item. The name is handled in the switch instead,
  // where the powerup's own name counts.
  if (sorting >= SortingEnum::rarity && sorting <= SortingEnum::durability)
    return CompareSurvivalItemConfig(x->firstItem(), y->firstItem(), sorting, ascending);
  switch (sorting) {
    case SortingEnum::defaultOrder: return Signed(Order(x->sortingOrder, y->sortingOrder), ascending);
    // The cost type decides first, so amounts are compared only within one type: 5 of a later type
    // goes after 100 of an earlier one when ascending.
    case SortingEnum::cost: return Signed(OrderBy(*x, *y, &PowerupConfig::costType, &PowerupConfig::cost), ascending);
    case SortingEnum::name: return Signed(OrderByName(*x, *y), ascending);
    default: return 0;
  }
}

}  // namespace tide
