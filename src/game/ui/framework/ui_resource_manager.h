/*
 * Serves pictures in two ways: by the value of an enumeration, out of public lists, and by name,
 * through sprites that are remembered once asked for. The enumerated getters are const and pass
 * through `At`, which turns the value into a position in its list. The plain icon getters all hand
 * their name to `LoadSprite`, so one name gives the same picture whichever of them is asked.
 * Weapon type icons join the two ways, since the enumeration's name becomes part of a sprite name.
 */
#pragma once

#include "engine/render/sprite.h"
#include "game/core/singleton.h"
#include "game/data/characters/character_rarity.h"
#include "game/data/combat/weapon_type.h"
#include "game/persistence/currency.h"
#include "game/ui/framework/upgrade_attribute_index.h"

namespace tide {

class Canvas;
class PowerupConfig;
class VFX;

/// Where every screen gets its pictures. Each getter answers none if there is no such picture.
class UIResourceManager : public Singleton<UIResourceManager> {
  REFLECTED(UIResourceManager, Singleton<UIResourceManager>)

 public:
  // The order of the values is part of the data here: each value is cast to a position in its
  // sprite list. A value put in the middle shifts every later one to its neighbour's icon unless
  // the list is changed along with it.
  MEMBER_ENUM(ItemTypeIndex, Food, Tool, Weapon, Armor, Material, Deployable, Consumable);
  MEMBER_ENUM(WeaponAttributeIndex, Damage, CD, Range, Durability, DEF, Speed);
  MEMBER_ENUM(CharAttributeIndex, HP, ATK, COMBAT, CRAFT, COOK, SPEED, UPKEEP, COLLECT);
  MEMBER_ENUM(UnitAttributeIndex, HP, ATK, SPEED, RANGE);
  MEMBER_ENUM(RoutineIndex, Idling, Moving, Collecting, Crafting, Cooking, Attacking, Returning, Follow, Repairing,
              Dead);
  using UpgradeAttributeIndex = tide::UpgradeAttributeIndex;
  using Sprites = List<Ref<Sprite>>;

  Handle<Canvas> MainCanvas;
  /// Each by the number of its enumeration.
  Sprites currencyTypeIconSprites;
  Sprites itemTypeIconSprites;
  Sprites weaponAttributeIconSprites;
  Sprites characterAttributeIconSprites;
  Sprites unitAttributeIconSprites;
  Sprites upgradeAttributeIconSprites;
  Sprites attackTypeIconSprites;
  Sprites routineIconSprites;
  Sprites characterRaritySprites;
  List<Color> weaponTypeColors;

  Ref<Sprite> GetCurrencyIcon(CurrencyType currency) const { return At(currencyTypeIconSprites, currency); }
  Ref<Sprite> GetItemTypeIcon(ItemTypeIndex idx) const { return At(itemTypeIconSprites, idx); }
  Ref<Sprite> GetWeaponAttributeIcon(WeaponAttributeIndex idx) const { return At(weaponAttributeIconSprites, idx); }
  Ref<Sprite> GetCharacterAttributeIcon(CharAttributeIndex idx) const { return At(characterAttributeIconSprites, idx); }
  Ref<Sprite> GetUnitAttributeIcon(UnitAttributeIndex idx) const { return At(unitAttributeIconSprites, idx); }
  // This list has an order of its own. COMBAT is the second upgrade attribute but the third of
  // `CharAttributeIndex`, so the sprites of one list cannot stand in for the other.
  Ref<Sprite> GetUpgradeAttributeIcon(UpgradeAttributeIndex idx) const { return At(upgradeAttributeIconSprites, idx); }
  Ref<Sprite> GetAttackTypeIcon(AttackType idx) const { return At(attackTypeIconSprites, idx); }
  Ref<Sprite> GetRoutineIcon(RoutineIndex idx) const { return At(routineIconSprites, idx); }
  Ref<Sprite> GetCharacterRarityIcon(CharacterRarity rarity) const { return At(characterRaritySprites, rarity); }
  Color GetWeaponTypeColor(WeaponType weaponType) const { return At(weaponTypeColors, weaponType); }

  // The sprite of that name in "UI/Icon".

  Ref<Sprite> GetEntityIcon(const std::string& assetId) { return LoadSprite(assetId); }
  // These getters are not const, unlike the enumerated ones, because a first request has to be
  // remembered.
  Ref<Sprite> GetPlayerIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetResourceIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetRecipeIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetShopItemIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetActiveAbilityIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetMinimapIcon(const std::string& assetId) { return LoadSprite(assetId); }
  Ref<Sprite> GetOptionIcon(const std::string& assetId) { return LoadSprite(assetId); }

  /// The small picture, whose name ends in "_1", and the large one, "_0". The plain name serves for either.
  Ref<Sprite> GetIcon(const std::string& assetId);
  Ref<Sprite> GetImage(const std::string& assetId);
  /// Only "_1".
  Ref<Sprite> GetPlayerPortrait(const std::string& assetId) { return LoadVariant(assetId, "_1"); }
  // The id is put in lower case before the prefix is joined, so "Bow" and "bow" both ask `GetIcon`
  // for "weapontype_bow".
  Ref<Sprite> GetWeaponTypeIcon(const std::string& assetId) { return GetIcon("weapontype_" + ToLower(assetId)); }
  // Goes by the enumerator's name and not its number, so renaming a weapon type also changes the
  // sprite that is looked for.
  Ref<Sprite> GetWeaponTypeIcon(WeaponType weaponType) { return GetWeaponTypeIcon(GetName(weaponType)); }
  /// Its own, or else that of its first item.
  Ref<Sprite> GetPowerupIcon(const PowerupConfig& powerupConfig);
  Ref<Sprite> GetPowerupImage(const PowerupConfig& powerupConfig);
  Ref<Sprite> GetStageThumb(const std::string& stageId) const;

  /// The template "UI/UnitModel" + `assetId`, so an id within that folder starts with "/".
  Handle<SceneObject> GetPlayerModel(const std::string& assetId) const;
  Handle<VFX> LoadDamagingEffect(const std::string& path) const;

 private:
  template <class T, class Index>
  static T At(const List<T>& values, Index index) {
    // The safe lookup is what lets a list be shorter than its enumeration: a value beyond the end
    // yields no sprite instead of reading past the list.
    return values.ElementAtSafe(static_cast<int>(index));
  }
  /// Remembers a miss too.
  Ref<Sprite> LoadSprite(const std::string& assetId);
  Ref<Sprite> LoadVariant(const std::string& assetId, const std::string& suffix);

  // Keyed by sprite name. An entry may hold no sprite, which marks a name already looked for and
  // not found.
  Map<std::string, Ref<Sprite>> loadedSpriteDictionary_;
};

}  // namespace tide
