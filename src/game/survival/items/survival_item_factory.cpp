/*
 * Builds an item from its config row in two steps. A maker chosen by the item type fills in what
 * is special to the kind, then CreateItem adds the id, the quantity and the row. A failure in the
 * first step comes out as null.
 */
#include "game/survival/items/survival_item_factory.h"

#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/survival_item_config.h"
#include "game/stage/stage_data_manager.h"

namespace tide {
namespace {

Ref<SurvivalItemData> MakeFood(const SurvivalItemConfig& row) {
  const Ref<SurvivalFoodData> food = MakeRef<SurvivalFoodData>();
  food->foodValue = row.foodValue();
  // Fresh food starts with a durability equal to its food value.
  food->SetDurability(food->foodValue);
  return food;
}

Ref<SurvivalItemData> MakeWeapon(const SurvivalItemConfig& row) {
  const Ref<SurvivalWeaponData> weapon = MakeRef<SurvivalWeaponData>();
  // Has to be set first, since weaponConfig() looks the row up by it.
  weapon->weaponConfigId = row.metadataId;
  const Ref<WeaponConfig> weaponRow = weapon->weaponConfig();
  if (!weaponRow) return nullptr;
  weapon->SetDurability(static_cast<float>(GameFormula::GetWeaponInitialDurability(*weaponRow)));
  return weapon;
}

Ref<SurvivalItemData> MakeOfKind(const SurvivalItemConfig& row) {
  switch (row.itemType) {
    case SurvivalItemType::Food: return MakeFood(row);
    case SurvivalItemType::Material: return MakeRef<SurvivalMaterialData>();
    case SurvivalItemType::Weapon:
    case SurvivalItemType::Armor:
    case SurvivalItemType::Tool: return MakeWeapon(row);
    case SurvivalItemType::Deployable: return MakeRef<SurvivalDeployableData>();
    case SurvivalItemType::Consumable: return MakeRef<SurvivalConsumableData>();
    default: Log::Error("Item type not found"); return nullptr;
  }
}

}  // namespace

Ref<SurvivalItemData> SurvivalItemFactory::CreateItem(const std::string& itemId) const {
  const Ref<SurvivalItemConfig> row = GameConfigManager::Instance()->itemConfig[itemId];
  const Ref<SurvivalItemData> item = row ? MakeOfKind(*row) : nullptr;
  // Leaving here means that a failed creation uses up no item id.
  if (!item) return nullptr;
  item->id = std::to_string(StageDataManager::Instance()->NewItemId());
  item->quantity = 1;
  item->itemConfigId = itemId;
  // Fills the cache, which spares itemConfig() its own lookup.
  item->SetItem(row);
  return item;
}

}  // namespace tide
