/*
 * Reads rewards from their flat table form and builds, compares and prints them. The amount lives
 * in both currency.value and itemValue, and ReadFlatReward, OfPowerup and SetValue write the two
 * together.
 */
#include "game/persistence/game_reward.h"

namespace tide {
namespace {

bool ReadFlatReward(GameReward& reward, const Json& json, JsonReader& reader) {
  if (!json.isObject()) return false;
  Json members = json;
  // These two are not fields of GameReward, so they are taken out before ReadFields and handled by
  // hand below.
  members.Remove("quantity");
  members.Remove("currencyType");
  GameReward read;
  reader.ReadFields(members, read);

  // For `{type: Powerup, itemId: wood_pack, quantity: 2}` itemValue becomes 2 and currency
  // {Powerup, 2}. Without a quantity both amounts are 0.
  read.itemValue = json.Contains("quantity") ? json["quantity"].AsInt() : 0;
  if (read.type == GameRewardType::Powerup) {
    read.currency = {CurrencyType::Powerup, read.itemValue};
  } else if (read.type == GameRewardType::Currency) {
    if (!json["currencyType"].isText()) throw FormatError("A currency reward needs a currencyType");
    read.currency = {ParseTo<CurrencyType>(json["currencyType"].AsText()), read.itemValue};
  }
  // Assigned last, so a FormatError leaves the caller's reward untouched.
  reward = read;
  return true;
}

}  // namespace

REFLECT(GameReward) {
  FIELD(type);
  FIELD(currency);
  FIELD(itemId);
  FIELD(itemValue);
  FIELD(isNew);
  FIELD(firstTime);
  SHORTHAND(ReadFlatReward);
}

GameReward GameReward::OfPowerup(const std::string& powerupId, int quantity) {
  GameReward reward({CurrencyType::Powerup, quantity}, powerupId);
  // The constructor leaves type at Currency and itemValue at 0, so both are set here.
  reward.type = GameRewardType::Powerup;
  reward.itemValue = quantity;
  return reward;
}

std::string GameReward::ToString() const {
  return Format("GameReward:{0},{1},{2},{3},{4} {5}", type, currency.currencyType, currency.value, itemId, itemValue,
                isNew);
}

bool GameReward::IsSimilar(const GameReward& other) const {
  return type == other.type && currency.currencyType == other.currency.currencyType && itemId == other.itemId;
}

void GameReward::SetValue(int value) {
  itemValue = value;
  currency.value = value;
}

}  // namespace tide
