/*
 * Raises the player's stock of power-ups and uses them up, turning each into the items listed in
 * its config row. BuyPowerup adds to the stored count, for a price or free; the UsePowerup
 * overloads narrow their target down to one item storage or to the main camp, where one unit is
 * spent and the items are handed out. An unknown id or an empty stock ends a use quietly, with
 * nothing spent.
 */
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

/// A consumable that would only unpack its contents in the camp is unpacked at once.
void AddToMainCamp(SurvivalMainCamp& camp, const std::string& itemId, int count) {
  const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig[itemId];
  if (!item) return;
  if (item->itemType == SurvivalItemType::Consumable &&
      item->functionalType() == SurvivalConsumableFunctionalType::AddItemToBase) {
    camp.AddItemCollection(item->GetParameters<SurvivalItemConfig::ConsumableAddItemToBaseParams>()->items);
  } else {
    camp.AddItem(itemId, static_cast<float>(count));
  }
}

}  // namespace

bool PlayerSaveManager::BuyPowerup(const std::string& id, int quantity, bool spendCost) {
  if (quantity <= 0) return false;
  const Ref<PowerupConfig> powerup = GameConfigManager::Instance()->powerupConfig[id];
  if (!powerup) return false;
  if (spendCost) {
    // The product is formed in double, so a large quantity can't overflow an int before ToInt; 3
    // units at a cost of 250 come to 750.
    const Currency price{powerup->costType, ToInt(static_cast<double>(quantity) * powerup->cost)};
    if (!CheckCost(price)) return false;
    SpendCost(price);
  }
  // The whole entry is replaced, so the new count has to include what is already held: with 3 in
  // stock, adding 2 stores 5.
  powerupData()[id] = {powerup->id, SaturatedSum(GetPowerupQty(id), quantity)};
  Save();
  if (spendCost) OstrelUtils::LogEvent("Purchase powerup", {{"Powerup id", id}});
  return true;
}

void PlayerSaveManager::UsePowerup(const std::string& id) {
  // The list must hold at least one living character when this runs, as its front is used
  // directly.
  UsePowerup(*CharacterControlManager::Instance()->aliveSurvivalCharacters.front(), id);
}

void PlayerSaveManager::UsePowerup(Unit& unit, const std::string& id) {
  UsePowerup(*unit.GetComponentInChildren<SurvivalItemStorage>(), id);
}

void PlayerSaveManager::UsePowerup(Entity& entity, const std::string& id) {
  // The camp is tested before the cast because its items go in by a separate path. An entity that
  // is neither camp nor unit leaves the stock untouched.
  if (entity.IsMainCamp()) {
    UsePowerupOnMainCamp(id);
  } else if (Unit* unit = dynamic_cast<Unit*>(&entity)) {
    UsePowerup(*unit, id);
  }
}

void PlayerSaveManager::UsePowerup(SurvivalItemStorage& storage, const std::string& id) {
  const Ref<PowerupConfig> powerup = GameConfigManager::Instance()->powerupConfig[id];
  // A storage belongs to play in a stage, so unlike use on the main camp this also needs a current
  // stage.
  if (!powerup || GetPowerupQty(id) <= 0 || !StageStateManager::Instance()->currentStage) return;
  SpendCost(id, 1);
  for (const auto& [itemId, count] : powerup->items) storage.AddItem(itemId, static_cast<float>(count));
  StageDataManager::Instance()->IncrementShopItemUsedCount(id, 1);
  Save();
}

void PlayerSaveManager::UsePowerupOnMainCamp(const std::string& id) {
  const Ref<PowerupConfig> powerup = GameConfigManager::Instance()->powerupConfig[id];
  if (!powerup || GetPowerupQty(id) <= 0) return;
  for (const auto& [itemId, count] : powerup->items) AddToMainCamp(*SurvivalMainCamp::Instance(), itemId, count);
  SpendCost(id, 1);
  StageDataManager::Instance()->IncrementShopItemUsedCount(id, 1);
}

}  // namespace tide
