/*
 * Gives items to the main camp or to the squad's heroes. For each hero AddItemToInventory lets
 * FindEntryFor pick at most one entry, and HandOver puts it into the inventory and equips it if it
 * is a weapon. Entries are not used up, so several heroes may get the same one.
 */
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide::TriggerActions {
namespace {

using Entry = AddItemToInventoryItemSettings;

// Goes from the item to its weapon row by metadataId; an unknown item or one without a weapon row
// gives false.
bool IsWeaponOfType(const std::string& itemId, const std::string& weaponType) {
  const Handle<GameConfigManager> tables = GameConfigManager::Instance();
  const Ref<SurvivalItemConfig> item = tables->itemConfig[itemId];
  const Ref<WeaponConfig> weapon = item ? tables->weaponConfig[item->metadataId] : nullptr;
  return weapon && weapon->weaponType == weaponType;
}

// An entry for a specific character names a place in the squad, counted from 0, and matches
// whatever the weapon. The hero's second weapon type is tried only if the first finds nothing:
// with entries bow, sword and types sword, bow the result is 1.
int FindEntryFor(const List<Entry>& entries, const Unit& hero, int place) {
  const auto find = [&](const std::string& weaponType) {
    return entries.FindIndex([&](const Entry& entry) {
      if (entry.itemId.empty()) return false;
      return entry.specificCharacter ? entry.characterId == place : IsWeaponOfType(entry.itemId, weaponType);
    });
  };
  const List<std::string>& weaponTypes =
      GameConfigManager::Instance()->characterConfig[hero.entityConfigId()]->weaponType;
  const int first = find(weaponTypes.ElementAtSafe(0));
  return first < 0 && weaponTypes.HasIndex(1) ? find(weaponTypes[1]) : first;
}

void HandOver(const Entry& entry, SurvivalActorBehaviour& actor) {
  SurvivalItemStorage& inventory = *actor.inventory;
  inventory.AddItem(entry.itemId, static_cast<float>(entry.quantity));
  // The cast gives null for anything but a weapon, which then just stays in the inventory.
  if (const auto weapon = inventory.GetFirstItemWithConfigId(entry.itemId).As<SurvivalWeaponData>())
    actor.EquipWeapon(weapon, true, false);
}

}  // namespace

void AddItemToMainCamp(const AddItemToMainCampActionParams& params) {
  const auto quantity = static_cast<float>(params.quantity);
  GameUtils::AddItemToMainCamp(params.itemId, quantity);
  if (params.modifyGatherCount) StageDataManager::Instance()->IncrementResourceGatheredCount(params.itemId, quantity);
}

void AddItemToInventory(const AddItemToInventoryActionParams& params) {
  const List<Handle<Unit>> squad = CharacterControlManager::Instance()->survivalCharacters;
  for (int place = 0; place < squad.count(); ++place) {
    const int entry = FindEntryFor(params.list, *squad[place], place);
    if (entry >= 0) HandOver(params.list[entry], *squad[place]->survivalActor);
  }
}

}  // namespace tide::TriggerActions
