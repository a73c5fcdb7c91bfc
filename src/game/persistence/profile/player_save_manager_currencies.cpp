/*
 * Reads, adds to and spends the balances of the profile. A table pairs each plain currency with
 * its getter and setter, so generic additions and costs pass through the same setters as direct
 * changes and keep their caps and daily counts. Sums saturate at the limits of int instead of
 * wrapping. AddCoin and AddGem call Save themselves; the other methods here do not.
 */
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {
namespace {

/// A currency that the profile keeps as a plain number.
struct Balance {
  CurrencyType type;
  int (PlayerSaveManager::*get)() const;
  void (PlayerSaveManager::*set)(int);
  // Whether CheckCost and SpendCost accept the currency as a price. The others can still be
  // changed through AddToBalance.
  bool payable;
};

constexpr Balance kBalances[] = {
    {CurrencyType::Gem, &PlayerSaveManager::Gem, &PlayerSaveManager::SetGem, true},
    {CurrencyType::Coin, &PlayerSaveManager::Coin, &PlayerSaveManager::SetCoin, true},
    {CurrencyType::StoryToken, &PlayerSaveManager::StoryToken, &PlayerSaveManager::SetStoryToken, true},
    {CurrencyType::IdleToken, &PlayerSaveManager::IdleToken, &PlayerSaveManager::SetIdleToken, true},
    {CurrencyType::EventToken, &PlayerSaveManager::EventToken, &PlayerSaveManager::SetEventToken, true},
    {CurrencyType::Stamina, &PlayerSaveManager::Stamina, &PlayerSaveManager::SetStamina, false},
    {CurrencyType::CharacterExp, &PlayerSaveManager::CharacterExp, &PlayerSaveManager::SetCharacterExp, false},
    {CurrencyType::LimitBreakToken, &PlayerSaveManager::LimitBreakToken, &PlayerSaveManager::SetLimitBreakToken, false},
};

// Null for a currency outside the table, such as CharacterPoint or Powerup, so callers test the
// result before using it.
const Balance* FindBalance(CurrencyType type) {
  for (const Balance& balance : kBalances) {
    if (balance.type == type) return &balance;
  }
  return nullptr;
}

bool IsPayable(CurrencyType type) { return FindBalance(type) && FindBalance(type)->payable; }

const GeneralConfig& Settings() { return *GameConfigManager::Instance()->generalConfig(); }

}  // namespace

void PlayerSaveManager::SetCoin(int value) {
  // Runs before the store, while Coin() still gives the old balance. Going from 100 to 130 counts
  // 30 as earned; going down to 80 counts nothing. The subtraction is done in 64 bits because
  // negating the lowest int would overflow.
  if (value > Coin()) IncrementDailyCurrencyEarned(CurrencyType::Coin, SaturatedSum(value, -int64_t{Coin()}));
  AnnounceAndStore("Coin", playerSave_->coin, value);
}

void PlayerSaveManager::SetStoryToken(int value) {
  // The cap sits in the setter, so additions through AddToBalance obey it too: with a maximum of
  // 50, 45 plus 10 stores 50.
  AnnounceAndStore("StoryToken", playerSave_->storyToken, std::min(value, Settings().maxStoryToken));
}

void PlayerSaveManager::SetGem(int value) { AnnounceAndStore("Gem", playerSave_->gem, value); }
void PlayerSaveManager::SetStamina(int value) { AnnounceAndStore("Stamina", playerSave_->stamina, value); }
void PlayerSaveManager::SetIdleToken(int value) { AnnounceAndStore("IdleToken", playerSave_->idleToken, value); }
void PlayerSaveManager::SetEventToken(int value) { AnnounceAndStore("EventToken", playerSave_->eventToken, value); }
void PlayerSaveManager::SetCharacterExp(int value) {
  AnnounceAndStore("CharacterExp", playerSave_->characterExp, value);
}
void PlayerSaveManager::SetLimitBreakToken(int value) {
  AnnounceAndStore("LimitBreakToken", playerSave_->limitBreakToken, value);
}

// A negative amount spends. False means that the currency has no plain balance and nothing was
// changed.
bool PlayerSaveManager::AddToBalance(CurrencyType type, int64_t amount) {
  const Balance* balance = FindBalance(type);
  if (balance) (this->*balance->set)(SaturatedSum((this->*balance->get)(), amount));
  return balance != nullptr;
}

void PlayerSaveManager::AddCoin(int quantity) {
  if (quantity <= 0) return;
  AddToBalance(CurrencyType::Coin, quantity);
  Save();
}

void PlayerSaveManager::AddGem(int quantity) {
  if (quantity <= 0) return;
  AddToBalance(CurrencyType::Gem, quantity);
  Save();
}

void PlayerSaveManager::AddStoryToken(int amount) { AddToBalance(CurrencyType::StoryToken, amount); }

void PlayerSaveManager::RecoverStamina(int amount, bool capMax) {
  const int cap = Settings().defaultMaxStamina;
  if (!capMax) {
    AddToBalance(CurrencyType::Stamina, amount);
  } else if (Stamina() < cap) {
    SetStamina(std::min(SaturatedSum(Stamina(), amount), cap));
  }
}

void PlayerSaveManager::SpendStamina(int amount) {
  const int cap = Settings().defaultMaxStamina;
  const int remaining = SaturatedSum(Stamina(), -int64_t{amount});
  // The recovery time is set only when stamina drops from full to below the cap. With a cap of
  // 100, going from 110 to 90 sets it, while 110 to 105 or 90 to 80 keeps the earlier mark.
  if (Stamina() >= cap && remaining < cap) {
    playerSave_->staminaLastRecoverTime = DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  }
  SetStamina(remaining);
}

bool PlayerSaveManager::CheckCost(const Currency& currency) const {
  // A price of zero is met in any currency, even one that is not payable; a negative price never
  // is.
  if (currency.value <= 0) return currency.value == 0;
  return IsPayable(currency.currencyType) && (this->*FindBalance(currency.currencyType)->get)() >= currency.value;
}

bool PlayerSaveManager::CheckCost(const PowerupConfig& powerup) const {
  return CheckCost(powerup.costType, powerup.cost);
}

bool PlayerSaveManager::CheckCost(const ShopPackageConfig& package) const {
  return CheckCost(package.costType, ToInt(package.cost));
}

// The material needs an entry in the profile even when the quantity asked for is zero.
bool PlayerSaveManager::CheckCost(const std::string& materialId, int quantity) const {
  return powerupData().Contains(materialId) && GetPowerupQty(materialId) >= quantity;
}

void PlayerSaveManager::SpendCost(CurrencyType costType, int cost) {
  // A currency that is not payable is skipped without notice. The balance is not tested here, so
  // CheckCost has to come first.
  if (IsPayable(costType)) AddToBalance(costType, -int64_t{cost});
}

void PlayerSaveManager::SpendCost(const std::string& materialId, int quantity) {
  int& stock = powerupData()[materialId].quantity;
  stock = SaturatedSum(stock, -int64_t{quantity});
}

}  // namespace tide
