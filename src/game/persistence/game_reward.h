#pragma once

#include "game/persistence/currency.h"

namespace tide {

ENUM(GameRewardType, Currency, Powerup, Item);

/// Something the player receives outside a stage's world. A plain value, so a table's rewards cannot be changed
/// by whoever scales or grants them. Tables write it flat: `{currencyType: Gem, quantity: 50}`,
/// `{type: Powerup, itemId: wood_pack, quantity: 2}`.
struct GameReward {
  REFLECTED_STRUCT(GameReward)

  GameReward() = default;
  explicit GameReward(Currency currency, std::string itemId = {}) : currency(currency), itemId(std::move(itemId)) {}
  static GameReward OfPowerup(const std::string& powerupId, int quantity);

  std::string ToString() const;
  /// Whether the two differ only in amount, and so can be shown as one.
  bool IsSimilar(const GameReward& other) const;
  void SetValue(int value);
  bool operator==(const GameReward&) const = default;

  GameRewardType type = GameRewardType::Currency;
  Currency currency;
  /// The character, draw, power-up, pass or item that the reward names.
  std::string itemId;
  /// The quantity on display.
  int itemValue = 0;
  /// It introduces a character that the player did not own.
  bool isNew = false;
  /// It is one of a stage's first-clear rewards.
  bool firstTime = false;
};

}  // namespace tide
