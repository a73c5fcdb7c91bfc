/*
 * Orders two characters, given either as config rows or as saved records, by the chosen key. Both
 * public functions take the same path: settle missing sides, compare by the key, apply the
 * direction, then fall back to a tie-break. The inner comparisons work in ascending order and know
 * nothing of `ascending`, so the direction is put on afterwards by Directed. Nothing is kept
 * between calls.
 */
#include "game/ui/menus/characters/character_compare_utils.h"

#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/character_save_data.h"

namespace tide::CharacterCompareUtils {
namespace {

// Uses nothing but `<`, so it serves ints, floats and enum casts alike. Values that are neither
// less nor greater count as equal and give 0.
template <class T>
int Sign(T x, T y) {
  return x < y ? -1 : (y < x ? 1 : 0);
}

// Negating is enough to reverse an order because the results come from Sign and are -1, 0 or 1, so
// there is no overflow to fear.
int Directed(int result, bool ascending) { return ascending ? result : -result; }

/// In reading order: case and accents count only between names that are otherwise alike.
int CompareNames(const CharacterConfig& x, const CharacterConfig& y) {
  return Sign(
      CompareForDisplay(LocalizationManager::Localize(x.displayName()), LocalizationManager::Localize(y.displayName())),
      0);
}

int CompareRarity(const CharacterConfig& x, const CharacterConfig& y) {
  return Sign(static_cast<int>(x.rarity), static_cast<int>(y.rarity));
}

// `field` picks the stat, so hp and maxSpeed share one lookup. A row without an entity counts as 0
// and sorts among the lowest values.
float EntityValue(const CharacterConfig& row, float EntityConfig::* field) {
  const Ref<EntityConfig> entity = row.entityConfig();
  return entity ? (*entity).*field : 0;
}

/// Under `rarity` the names break a tie, under any other key the rarity does.
int TieBreak(const CharacterConfig& x, const CharacterConfig& y, CharacterSortingEnum sorting, bool ascending) {
  // The direction covers the tie-break too: with `rarity` descending, names of equal rarity also
  // run backwards.
  return Directed(sorting == CharacterSortingEnum::rarity ? CompareNames(x, y) : CompareRarity(x, y), ascending);
}

int CompareRows(const CharacterConfig& x, const CharacterConfig& y, CharacterSortingEnum sorting) {
  switch (sorting) {
    case CharacterSortingEnum::name: return CompareNames(x, y);
    case CharacterSortingEnum::rarity: return CompareRarity(x, y);
    case CharacterSortingEnum::level: return CompareRarity(x, y);
    case CharacterSortingEnum::hp: return Sign(EntityValue(x, &EntityConfig::hp), EntityValue(y, &EntityConfig::hp));
    case CharacterSortingEnum::craft: return Sign(x.crafting, y.crafting);
    case CharacterSortingEnum::cook: return Sign(x.cooking, y.cooking);
    case CharacterSortingEnum::combat: return Sign(x.combat, y.combat);
    case CharacterSortingEnum::upkeep: return Sign(x.upkeep(), y.upkeep());
    case CharacterSortingEnum::speed:
      return Sign(EntityValue(x, &EntityConfig::maxSpeed), EntityValue(y, &EntityConfig::maxSpeed));
  }
  return 0;
}

// Stats come from the record itself, while name, rarity and speed are read through its config,
// which therefore has to resolve for both sides.
int CompareRecords(const CharacterSaveData& x, const CharacterSaveData& y, CharacterSortingEnum sorting) {
  switch (sorting) {
    case CharacterSortingEnum::name: return CompareNames(*x.config(), *y.config());
    case CharacterSortingEnum::rarity: return CompareRarity(*x.config(), *y.config());
    case CharacterSortingEnum::level: return Sign(x.level, y.level);
    case CharacterSortingEnum::hp: return Sign(x.HP(), y.HP());
    case CharacterSortingEnum::craft: return Sign(x.craftingStat(), y.craftingStat());
    case CharacterSortingEnum::cook: return Sign(x.cookingStat(), y.cookingStat());
    case CharacterSortingEnum::combat: return Sign(x.combatStat(), y.combatStat());
    case CharacterSortingEnum::upkeep: return Sign(x.upkeep(), y.upkeep());
    case CharacterSortingEnum::speed:
      return Sign(EntityValue(*x.config(), &EntityConfig::maxSpeed), EntityValue(*y.config(), &EntityConfig::maxSpeed));
  }
  return 0;
}

}  // namespace

int CompareCharacterConfig(const CharacterConfig* x, const CharacterConfig* y, CharacterSortingEnum sorting,
                           bool ascending) {
  // Missing sides are settled before any direction is applied, so they stay last in descending
  // order as well. Two missing sides are equal, which keeps the order consistent for a sort.
  if (!x) return y ? 1 : 0;
  if (!y) return -1;
  const int result = CompareRows(*x, *y, sorting);
  // A row has no level, so the rarity that stands in for it decides alone.
  if (sorting == CharacterSortingEnum::level) return result;
  if (result != 0) return Directed(result, ascending);
  return TieBreak(*x, *y, sorting, ascending);
}

int CompareCharacterSaveData(const CharacterSaveData* x, const CharacterSaveData* y, CharacterSortingEnum sorting,
                             bool ascending) {
  if (!x) return y ? 1 : 0;
  if (!y) return -1;
  const int result = CompareRecords(*x, *y, sorting);
  // Example: levels 3 and 5 give -1, which stays -1 ascending and becomes 1 descending. Equal
  // levels give 0 and go on to the rarity.
  if (result != 0) return Directed(result, ascending);
  return TieBreak(*x->config(), *y->config(), sorting, ascending);
}

}  // namespace tide::CharacterCompareUtils
