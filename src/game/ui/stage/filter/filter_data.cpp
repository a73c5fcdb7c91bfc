/*
 * Turns the bit sets of a filter into sets of enum values. A bit set of 0 gives an empty result,
 * and since 0 stands for everything, a caller must not read that as nothing allowed.
 */
#include "game/ui/stage/filter/filter_data.h"

#include "game/core/extensions.h"

namespace tide {

bool FilterData::IsDefault() const {
  return rarities == 0 && itemTypes == 0 && weaponTypes == 0 && attackTypes == 0 && costTypes == 0 && charIndexs == 0 &&
         !onlyAvailable;
}

Set<SurvivalItemType> FilterData::GetItemTypeHash() const {
  using enum SurvivalItemType;
  Set<SurvivalItemType> types;
  const auto addIf = [&](ItemTypeFilterEnum bit, std::initializer_list<SurvivalItemType> members) {
    if (!GetBool(itemTypes, static_cast<int>(bit))) return;
    for (const SurvivalItemType type : members) types.Add(type);
  };
  // One toggle can cover several item types: itemTypes 9, bits 0 and 3, gives Weapon, Tool, Armor
  // and Food.
  addIf(ItemTypeFilterEnum::Equipable, {Weapon, Tool, Armor});
  addIf(ItemTypeFilterEnum::Deployable, {Deployable});
  addIf(ItemTypeFilterEnum::Consumable, {Consumable});
  addIf(ItemTypeFilterEnum::Food, {Food});
  addIf(ItemTypeFilterEnum::Material, {Material});
  return types;
}

Set<WeaponType> FilterData::GetWeaponTypeHash() const {
  Set<WeaponType> types;
  for (const WeaponType type : EnumValues<WeaponType>()) {
    if (GetBool(weaponTypes, static_cast<int>(type))) types.Add(type);
  }
  // Runs after the loop, so these two come with melee even when their own bits are off.
  if (types.Contains(WeaponType::MELEE)) {
    types.Add(WeaponType::COMMON_RANGE);
    types.Add(WeaponType::DEFAULT);
  }
  return types;
}

Set<AttackType> FilterData::GetAttackTypeHash() const {
  Set<AttackType> types;
  for (const AttackType type : EnumValues<AttackType>()) {
    if (GetBool(attackTypes, static_cast<int>(type))) types.Add(type);
  }
  return types;
}

}  // namespace tide
