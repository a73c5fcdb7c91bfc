/*
 * Pays out rewards and opened shop packages into the player's save and returns what can be shown
 * for them. SendReward credits plain currencies directly and routes other kinds to a handler,
 * which may rewrite the reward it was given. AddPackage picks one path by the package's form and
 * type, and is entered again for the parts of a bundle. The rewards it returns have been granted
 * already, so sending them again would pay them twice.
 */
#include "game/data/game_config_manager.h"
#include "game/data/shop/gacha_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/reward_pass_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"

namespace tide {
namespace {

/// The parameters of a bundle, a draw package or a power-up package.
Map<std::string, int> CountsById(const ShopPackageConfig& package) {
  const Ref<Map<std::string, int>> counts = package.GetParameters<Map<std::string, int>>();
  // Missing parameters count as an empty map, so such a package yields no rewards instead of
  // failing.
  return counts ? *counts : Map<std::string, int>();
}

}  // namespace

void PlayerSaveManager::SendReward(GameReward& reward) {
  const auto [kind, quantity] = reward.currency;
  // When AddToBalance returns true the reward is settled, and just the kinds it turns down reach
  // the switch. A negative quantity is dropped before it can touch a balance.
  if (quantity < 0 || AddToBalance(kind, quantity)) return;

  switch (kind) {
    case CurrencyType::Powerup: BuyPowerup(reward.itemId, quantity, false); break;
    case CurrencyType::RewardPass: RewardPassManager::Instance()->ActivatePass(reward.itemId); break;
    case CurrencyType::Gacha: SendDrawReward(reward); break;
    case CurrencyType::CharacterPoint: SendFragmentReward(reward); break;
    default: Log::Error("Reward not handled:{}", kind);
  }
}

// Works on its own copy of the list, so rewrites made while sending don't reach the caller.
// SendRewardsInPlace is the one to use when the outcome is to be shown.
void PlayerSaveManager::SendRewards(List<GameReward> rewards) { SendRewardsInPlace(rewards); }

void PlayerSaveManager::SendRewardsInPlace(List<GameReward>& rewards) {
  for (GameReward& reward : rewards) {
    GameReward received = reward;
    SendReward(received);
    // A draw stays in the list as a draw; converted fragments show as the tokens they became.
    if (reward.currency.currencyType != CurrencyType::Gacha) reward = received;
  }
}

void PlayerSaveManager::SendDrawReward(GameReward& reward) {
  const Ref<GachaConfig> gacha = GameConfigManager::Instance()->gachaConfig[reward.itemId];
  if (!gacha) return;
  List<GameReward> results = GachaPull(*gacha);
  if (results.count() == 1) {
    // The caller's reward becomes the drawn one before it is sent, so that a conversion of surplus
    // fragments shows in it too.
    reward = results[0];
    SendReward(reward);
  } else if (results.count() > 1) {
    SendRewardsInPlace(results);
    reward = results[1];
  }
}

void PlayerSaveManager::SendFragmentReward(GameReward& reward) {
  // Has to be read before the fragments are added, since adding them may change whether the
  // character counts as owned.
  const bool wasOwned = characterData().Contains(reward.itemId);
  const int added = AddCharacterFragment(reward.itemId, reward.currency.value);
  if (!wasOwned || added == reward.currency.value) return;

  // If 20 of 30 fragments were taken, the other 10 are turned into tokens and the reward still
  // shows 30 fragments. It is rewritten as tokens only when none was taken and it isn't marked
  // new.
  GameReward surplus = reward;
  surplus.currency.value -= added;
  const Currency tokens = CharPointToCurrency(surplus);
  AddToBalance(tokens.currencyType, tokens.value);
  if (added == 0 && !reward.isNew) {
    reward.currency = tokens;
    reward.itemId.clear();
  }
}

List<GameReward> PlayerSaveManager::ClaimRewardPackage(const Ref<ShopPackageConfig>& package) {
  if (!package) return {};
  // Passing false keeps a claimed reward out of the purchase counts and the daily total.
  List<GameReward> rewards = AddPackage(*package, false);
  Save();
  return rewards;
}

List<GameReward> PlayerSaveManager::AddPackage(const ShopPackageConfig& package, bool addRecord) {
  if (addRecord) {
    AddShopRecord(package);
    SetDailyShopPurchased(DailyShopPurchased() + 1);
  }
  // Tested before the type, so a bundle is unpacked whatever currency type its row has.
  if (package.bundle) return AddBundle(package);
  if (package.type == CurrencyType::Powerup) return AddPowerupPackage(package);
  if (package.type == CurrencyType::Gacha) return AddDrawPackage(package);
  if (package.type == CurrencyType::CharacterPoint) return {AddCharacterPackage(package)};

  List<GameReward> rewards;
  if (ShopPackageConfig::CurrencyPackageParams::IsApplicable(package)) {
    const auto params = package.GetParameters<ShopPackageConfig::CurrencyPackageParams>();
    // The bonus is merged into the same reward: an amount of 100 with a bonus of 20 is paid as
    // 120.
    rewards.Add(GameReward({package.type, SaturatedSum(params->amount, params->bonus)}));
  } else if (package.type == CurrencyType::RewardPass) {
    const auto params = package.GetParameters<ShopPackageConfig::RewardPassPackageParams>();
    rewards.Add(GameReward({CurrencyType::RewardPass, 1}, params->passId));
  }
  SendRewardsInPlace(rewards);
  return rewards;
}

List<GameReward> PlayerSaveManager::AddBundle(const ShopPackageConfig& package) {
  List<GameReward> rewards;
  for (const auto& [packageId, count] : CountsById(package)) {
    const Ref<ShopPackageConfig> part = GameConfigManager::Instance()->shopPackageConfig[packageId];
    // The parts are added with false, so opening a bundle counts as one purchase at most. A part
    // with a count of 3 is opened three times, and an unknown part id is skipped.
    for (int i = 0; part && i < count; ++i) rewards.AddRange(AddPackage(*part, false));
  }
  return rewards;
}

List<GameReward> PlayerSaveManager::AddPowerupPackage(const ShopPackageConfig& package) {
  List<GameReward> rewards;
  for (const auto& [powerupId, quantity] : CountsById(package)) {
    if (!BuyPowerup(powerupId, quantity, false)) continue;
    // BuyPowerup logs nothing for a free grant, so the events are sent here, one per unit: a
    // quantity of 3 gives three events.
    for (int i = 0; i < quantity; ++i) OstrelUtils::LogEvent("Purchase powerup", {{"Powerup id", powerupId}});
    rewards.Add(GameReward::OfPowerup(powerupId, quantity));
  }
  return rewards;
}

List<GameReward> PlayerSaveManager::AddDrawPackage(const ShopPackageConfig& package) {
  List<GameReward> rewards;
  for (const auto& [gachaId, pulls] : CountsById(package)) {
    List<GameReward> drawn;
    BuyGachaMultiple(gachaId, pulls, drawn, 1);
    rewards.AddRange(drawn);
  }
  return rewards;
}

GameReward PlayerSaveManager::AddCharacterPackage(const ShopPackageConfig& package) {
  const auto params = package.GetParameters<ShopPackageConfig::CharacterPointPackageParams>();
  AddCharacterFragment(params->charid, params->quantity);
  GameReward reward({CurrencyType::CharacterPoint, params->quantity}, params->charid);
  reward.itemValue = params->quantity;
  reward.isNew = GetCurrentAwakenFragment(params->charid) == 0;
  return reward;
}

}  // namespace tide
