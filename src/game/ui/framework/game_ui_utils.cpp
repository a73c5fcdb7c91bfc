/*
 * Translates a reward into an icon and an amount for display. One private lookup picks the config
 * table and the picture source by the reward's type, and the public overloads only differ in how
 * they deliver its result: as a number, as text or straight into a cell.
 */
#include "game/ui/framework/game_ui_utils.h"

#include "engine/render/sprite.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide::GameUIUtils {
namespace {

struct RewardLook {
  Ref<Sprite> icon;
  // Stays at -1 when the lookup finds nothing, which tells a missing reward from an amount of 0.
  int value = -1;
};

// An item or powerup takes its amount from itemValue, whereas a reward of another type takes it
// from its currency. A row that is not in its table falls through to the empty look at the end.
RewardLook LookOf(const GameReward& reward) {
  GameConfigManager& tables = *GameConfigManager::Instance();
  UIResourceManager& pictures = *UIResourceManager::Instance();
  if (reward.type == GameRewardType::Item) {
    if (const auto item = tables.itemConfig[reward.itemId]) return {pictures.GetIcon(item->itemIcon), reward.itemValue};
  } else if (reward.type == GameRewardType::Powerup) {
    if (const auto powerup = tables.powerupConfig[reward.itemId])
      return {pictures.GetPowerupImage(*powerup), reward.itemValue};
  } else if (reward.currency.currencyType != CurrencyType::CharacterPoint) {
    // These currencies have a picture by type alone, so no table row is needed.
    return {pictures.GetCurrencyIcon(reward.currency.currencyType), reward.currency.value};
  } else if (const auto character = tables.characterConfig[reward.itemId]) {
    // Character points belong to one character, whose row is found by itemId and supplies the
    // fragment icon.
    return {pictures.GetIcon(character->fragmentIcon()), reward.currency.value};
  }
  return {};
}

}  // namespace

void GetRewardIconAndValue(const GameReward& reward, Ref<Sprite>& icon, int& value) {
  const RewardLook look = LookOf(reward);
  icon = look.icon;
  value = look.value;
}

void GetRewardIconAndValue(const GameReward& reward, Ref<Sprite>& icon, std::string& value) {
  const RewardLook look = LookOf(reward);
  icon = look.icon;
  value = look.value < 0 ? "" : std::to_string(look.value);
}

void GetRewardIconAndValue(const GameReward& reward, IconCell& cell) {
  const RewardLook look = LookOf(reward);
  cell.Set(look.icon, std::to_string(look.value));
  cell.Set(reward.firstTime);
}

}  // namespace tide::GameUIUtils
