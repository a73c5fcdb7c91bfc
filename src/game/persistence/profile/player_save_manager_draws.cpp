/*
 * Turns a gacha purchase into rewards. Each pull weighs the outcomes open to this profile, rolls
 * for one and creates its rewards; BuyGachaMultiple then scales the coins, hands everything out
 * and saves. The pulls are const and nothing is granted between them, so all pulls of one purchase
 * judge the same state of the profile. Fragments that a character can no longer use become
 * LimitBreakToken. No price is taken here.
 */
#include "game/core/random_util.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/gacha_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"

namespace tide {
namespace {

struct WeightedOutcome {
  Ref<GachaOutcomeSettings> outcome;
  float weight = 0;
};

/// Empty if the outcome has no such parameter.
std::string TextParameter(const GachaOutcomeSettings& outcome, const std::string& name) {
  const Json value = outcome.parameters ? outcome.parameters->ToDictionary().Get(name) : Json();
  return value.isNull() ? std::string() : value.AsText();
}

int DrawQuantity(const GachaOutcomeSettings& outcome) {
  // The upper bound of the range is exclusive, hence the added 1: a setting of 2 to 4 draws from 2
  // up to 5 and can yield 4. The saturated sum keeps the largest int from wrapping.
  return Random::Range(outcome.quantityMin, SaturatedSum(outcome.quantityMax, 1));
}

/// The outcomes that can be given. The fall-backs among them share the weight of the others.
List<WeightedOutcome> WeighOutcomes(const GachaConfig& gacha, const PlayerSaveManager& profile) {
  List<WeightedOutcome> table;
  float invalidWeight = 0;
  for (const Ref<GachaOutcomeSettings>& outcome : gacha.possibleRewards) {
    if (profile.IsGacheOutcomeValid(*outcome)) {
      table.Add({outcome, outcome->probability});
    } else {
      // Weight of the outcomes this profile cannot get. With a fall-back of 70, another valid
      // outcome of 20 and an invalid one of 10, the fall-back ends at 80.
      invalidWeight += outcome->probability;
    }
  }
  const int fallbacks = table.CountIf([](const WeightedOutcome& entry) { return entry.outcome->isFallback; });
  for (WeightedOutcome& entry : table) {
    // Reached only for a fall-back, so the count is at least 1 here. With no fall-back the invalid
    // weight is dropped, and Choose scales the rest up to fill the whole range.
    if (entry.outcome->isFallback) entry.weight += invalidWeight / static_cast<float>(fallbacks);
  }
  return table;
}

/// None only if nothing has weight: a roll of 1, or one above the rounded sum, takes the last outcome that has.
Ref<GachaOutcomeSettings> Choose(const List<WeightedOutcome>& table, float roll) {
  float total = 0;
  for (const WeightedOutcome& entry : table) total += entry.weight;
  // Written as a negation so that a NaN total is refused too.
  if (!(total > 0)) return nullptr;

  Ref<GachaOutcomeSettings> chosen;
  float cumulative = 0;
  for (const WeightedOutcome& entry : table) {
    // Weights need not add up to 1 or 100. Weights 3 and 1 give the bounds 0.75 and 1, so a roll
    // of 0.8 takes the second.
    cumulative += entry.weight / total;
    if (entry.weight > 0) chosen = entry.outcome;
    if (roll < cumulative) break;
  }
  return chosen;
}

}  // namespace

bool PlayerSaveManager::BuyGachaMultiple(const std::string& id, int purchaseCount, List<GameReward>& rewards,
                                         float coinMultiplier) {
  rewards.clear();
  const Ref<GachaConfig> gacha = GameConfigManager::Instance()->gachaConfig[id];
  if (!gacha) return false;
  for (int i = 0; i < purchaseCount; ++i) rewards.AddRange(GachaPull(*gacha));
  // A pull may give no reward, one or two, so the size of the list is not the number of pulls. If
  // it is empty, nothing is granted or saved.
  if (rewards.empty()) return false;

  for (GameReward& reward : rewards) {
    // Only coins are scaled, and before the rewards are sent, so the multiplier counts in what the
    // player receives: 50 coins at 1.5 become 75.
    if (reward.type != GameRewardType::Currency || reward.currency.currencyType != CurrencyType::Coin) continue;
    reward.currency.value = ToInt(static_cast<float>(reward.currency.value) * coinMultiplier);
  }
  SendRewardsInPlace(rewards);
  Save();
  OstrelUtils::LogEvent("Gacha pull");
  return true;
}

List<GameReward> PlayerSaveManager::GachaPull(const GachaConfig& gacha) const {
  const float roll = Random::Value();
  const Ref<GachaOutcomeSettings> outcome = Choose(WeighOutcomes(gacha, *this), roll);
  if (!outcome) return {};
  Log::Info(GetName(outcome->type));
  return CreateNewReward(*outcome);
}

bool PlayerSaveManager::IsGacheOutcomeValid(const GachaOutcomeSettings& outcome) const {
  // Only character outcomes can be ruled out by the state of the profile.
  if (outcome.type != CurrencyType::CharacterPoint) return true;
  switch (outcome.condition) {
    case OutcomeCondition::Existing:
      return !GetAwakenLevelNotMaxedCharacters(outcome.characterRarity, OutcomeCondition::Existing).empty();
    case OutcomeCondition::NewOnly: return !GetNewCharactersWithRarity(outcome.characterRarity).empty();
    // Needs only a character id. A character with all its fragments still counts, because
    // CreateCharFragmentReward converts the surplus.
    case OutcomeCondition::Specific: return !TextParameter(outcome, "charid").empty();
    default: return true;
  }
}

bool PlayerSaveManager::IsGachaPurchasable(const GachaConfig& gacha) const {
  // The first character outcome alone decides; a gacha without one can be bought.
  const Ref<GachaOutcomeSettings> first = gacha.possibleRewards.Find(
      [](const Ref<GachaOutcomeSettings>& outcome) { return outcome->type == CurrencyType::CharacterPoint; });
  return !first || IsGacheOutcomeValid(*first);
}

List<GameReward> PlayerSaveManager::CreateNewReward(const GachaOutcomeSettings& outcome) const {
  const int quantity = DrawQuantity(outcome);
  if (outcome.type == CurrencyType::Powerup) {
    const Ref<PowerupConfig> powerup =
        GameConfigManager::Instance()->powerupConfig[TextParameter(outcome, "powerup_id")];
    // An unknown powerup gives an empty list, which the pull passes on as no reward.
    if (!powerup) return {};
    return {GameReward::OfPowerup(powerup->id, quantity)};
  }
  if (outcome.type != CurrencyType::CharacterPoint) return {GameReward({outcome.type, quantity})};
  if (outcome.condition == OutcomeCondition::Specific) {
    return CreateCharFragmentReward(quantity, TextParameter(outcome, "charid"));
  }

  const auto candidates = GetAwakenLevelNotMaxedCharacters(outcome.characterRarity, outcome.condition);
  // With nobody left to receive fragments, the outcome is paid as LimitBreakToken. That overload
  // draws its own quantity, so the one drawn above is not used.
  if (candidates.empty()) return {GameReward(CharPointToCurrency(outcome))};
  return CreateCharFragmentReward(quantity, RandomUtil::GetRandomElement(candidates)->id);
}

List<GameReward> PlayerSaveManager::CreateCharFragmentReward(int quantity, const std::string& charid) const {
  GameReward fragments({CurrencyType::CharacterPoint, quantity}, charid);
  // A character not yet owned gets the full quantity as fragments, marked as new and without the
  // split below.
  if (!characterData().Contains(charid)) {
    fragments.isNew = true;
    return {fragments};
  }

  List<GameReward> rewards;
  // The part that still fits is given as fragments and the rest is converted. With a maximum of
  // 100, 90 held and 25 drawn, 10 are fragments and 15 are converted; with nothing missing, all 25
  // are.
  if (const int missing = GetMaxAwakenFragment(charid) - GetTotleAwakenFragment(charid); missing > 0) {
    rewards.Add(GameReward({CurrencyType::CharacterPoint, std::min(quantity, missing)}, charid));
    if (quantity <= missing) return rewards;
    fragments.currency.value -= missing;
  }
  rewards.Add(GameReward(CharPointToCurrency(fragments)));
  return rewards;
}

Currency PlayerSaveManager::CharPointToCurrency(const GachaOutcomeSettings& setting) {
  const auto rarity = GameConfigManager::Instance()->characterRarityConfig[GetName(setting.characterRarity)];
  return CharPointToCurrency(rarity->conversionValue, DrawQuantity(setting));
}

Currency PlayerSaveManager::CharPointToCurrency(int conversionValue, int quantity) {
  // Multiplied as double, since the product of two ints could overflow before ToInt sees it.
  return {CurrencyType::LimitBreakToken, ToInt(static_cast<double>(conversionValue) * quantity)};
}

Currency PlayerSaveManager::CharPointToCurrency(const GameReward& reward) {
  const bool isFragments = reward.currency.currencyType == CurrencyType::CharacterPoint;
  const auto character = isFragments ? GameConfigManager::Instance()->characterConfig[reward.itemId] : nullptr;
  // A reward that is not fragments, or whose character is not configured, converts at 0 and so
  // gives no tokens.
  return CharPointToCurrency(character ? character->rarityConfig()->conversionValue : 0, reward.currency.value);
}

}  // namespace tide
