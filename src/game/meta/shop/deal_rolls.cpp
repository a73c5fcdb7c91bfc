/*
 * Rolls the shop's daily and featured deals and fits hero fragment deals to what the player still
 * needs. Both rotations divide the candidates by dailyRotateProbability: below 1 a deal must pass
 * a roll, from 1 up it skips the roll. A Selection carries the taken groups from one pass to the
 * next, so the order of the passes decides which deal wins a group. Deals split off for a hero
 * keep their base's id in metadataId, which FitToNeed uses to price a smaller copy.
 */
#include "game/meta/shop/deal_rolls.h"

#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/game_config_manager.h"
#include "game/meta/shop/draw_packages.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

namespace {

using Deal = Ref<ShopPackageConfig>;
using FragmentParams = ShopPackageConfig::CharacterPointPackageParams;
using SplitParams = ShopPackageConfig::SplittablePointPackageParams;

bool IsFree(const Deal& deal) { return deal->costType == CurrencyType::None; }

Deals SureOnes(const Deals& deals) {
  return deals.Where([](const Deal& deal) { return deal->dailyRotateProbability >= 1; });
}

/// The rarest first.
Deals RollRareOnes(const Deals& deals) {
  Deals passed = deals.Where([](const Deal& deal) {
    return deal->dailyRotateProbability < 1 && Random::Value() < deal->dailyRotateProbability;
  });
  // With one slot left, a 0.1 deal that passed goes before a 0.3 one, and it also claims a shared
  // group first.
  passed.SortBy([](const Deal& deal) { return deal->dailyRotateProbability; });
  return passed;
}

/// The deals taken so far. An attempt that meets a group which has been taken is spent all the same.
class Selection {
 public:
  void TakeInOrder(const Deals& deals, int attempts) {
    for (int i = 0; i < std::min(attempts, deals.count()); ++i) TryTake(deals[i]);
  }

  // The list is a copy, so removing from it leaves the caller's whole. A pick refused for its
  // group stays in and may be drawn again.
  void TakeAtRandom(Deals deals, int attempts) {
    for (int i = 0; i < attempts && !deals.empty(); ++i) {
      const int index = Random::Range(0, deals.count());
      if (TryTake(deals[index])) deals.RemoveAt(index);
    }
  }

  Deals taken;

 private:
  bool TryTake(const Deal& deal) {
    // A negative rotateGroup means no group. Add fails for a group already in the set, which turns
    // the deal away.
    if (deal->rotateGroup >= 0 && !groups_.Add(deal->rotateGroup)) return false;
    taken.Add(deal);
    return true;
  }

  Set<int> groups_;
};

void SetFragments(ShopPackageConfig& deal, const ShopPackageConfig& base, const std::string& charId, int quantity) {
  deal.parameters = JsonStringObject(ToJson(FragmentParams{{}, charId, quantity}));
  // With unitPrice, a base cost of 20 and 3 fragments make 60; otherwise the price is 20 for any
  // quantity. A free deal costs 0 either way.
  const bool unitPrice = base.splittable() && base.GetParameters<SplitParams>()->unitPrice;
  deal.cost = deal.costType == CurrencyType::None ? 0 : base.cost * static_cast<float>(unitPrice ? quantity : 1);
}

Deal SplitToNewShopPackage(const ShopPackageConfig& base, const CharacterConfig& character, int quantity) {
  const Deal deal = MakeRef<ShopPackageConfig>();
  deal->id = base.id + "_" + character.id;
  deal->metadataId = base.id;
  deal->type = CurrencyType::CharacterPoint;
  deal->available = true;
  deal->packageIcon = character.playerIcon;
  deal->costType = base.costType;
  deal->purchaseLimit = base.purchaseLimit;
  deal->packageBG = base.packageBG;
  deal->tutorial = base.tutorial;
  deal->rotateInterval = base.rotateInterval;
  deal->dailyRotateProbability = base.dailyRotateProbability;
  deal->rotateGroup = base.rotateGroup;
  deal->availableInShop = base.availableInShop;
  // Must follow the copy of costType, which decides whether the deal is free.
  SetFragments(*deal, base, character.id, quantity);
  return deal;
}

Deals Split(const ShopPackageConfig& base) {
  const PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const Ref<SplitParams> params = base.GetParameters<SplitParams>();
  Deals deals;
  for (const Ref<CharacterConfig>& hero : profile.GetAwakenLevelNotMaxedCharacters(params->rarity, params->condition)) {
    // A hero not yet owned counts as having 0. A roll of 10 for one who has 95 of 100 gives 5, and
    // one with all 100 gets no deal.
    const int owned = profile.characterData().Contains(hero->id) ? profile.GetTotleAwakenFragment(hero->id) : 0;
    const int quantity = std::min(Random::Range(params->quantityMin, params->quantityMax),
                                  profile.GetMaxAwakenFragment(*hero->rarityConfig()) - owned);
    if (quantity > 0) deals.Add(SplitToNewShopPackage(base, *hero, quantity));
  }
  return deals;
}

/// The deal itself, a smaller copy, or none.
Deal FitToNeed(const Deal& deal) {
  if (FindExhaustedDraw(*deal)) return nullptr;
  if (deal->type != CurrencyType::CharacterPoint || deal->splittable()) return deal;
  const Ref<FragmentParams> params = deal->GetParameters<FragmentParams>();
  if (!params) return nullptr;
  const PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  if (!profile.characterData().Contains(params->charid)) return deal;

  const int needed = profile.GetMaxAwakenFragment(params->charid) - profile.GetTotleAwakenFragment(params->charid);
  // A deal of 10 with 4 needed shrinks to 4; with 12 needed it is returned unchanged.
  const int quantity = std::min(params->quantity, needed);
  if (quantity <= 0) return nullptr;
  if (quantity == params->quantity) return deal;

  // Without a metadataId, the base is the id up to its last underscore: "frag_a_hero" gives
  // "frag_a".
  const std::string baseId = deal->metadataId.empty() ? deal->id.substr(0, deal->id.rfind('_')) : deal->metadataId;
  const Deal base = GameConfigManager::Instance()->shopPackageConfig.GetDict().Get(baseId);
  if (!base) return nullptr;
  const Deal smaller = CloneObject(*deal).As<ShopPackageConfig>();
  SetFragments(*smaller, *base, params->charid, quantity);
  Log::Info("UpdateCharacterPointQuantity update:{}", deal->id);
  return smaller;
}

}  // namespace

Deals RotateDailyPackage(const Deals& candidates, int numOfFreeDaily, int maxDailyDeals) {
  const Deals free = candidates.Where(IsFree);
  const Deals paid = candidates.Where(std::not_fn(IsFree));
  Selection selection;
  const auto room = [&] { return maxDailyDeals - selection.taken.count(); };

  selection.TakeInOrder(RollRareOnes(free), numOfFreeDaily);
  if (selection.taken.count() < numOfFreeDaily) selection.TakeAtRandom(SureOnes(free), numOfFreeDaily);
  // The room is measured after the free deals are in: with a limit of 6 and 2 taken, 4 attempts
  // are left.
  selection.TakeInOrder(RollRareOnes(paid), room());
  const Deals sure = SureOnes(paid);
  selection.TakeAtRandom(sure, std::min(sure.count(), room()));
  return selection.taken;
}

Deals RotateFeaturedPackage(const Deals& candidates) {
  Selection selection;
  selection.TakeInOrder(RollRareOnes(candidates), kMaxInt);
  Deals chosen = selection.taken;

  Map<int, Deals> groups;
  for (const Deal& deal : SureOnes(candidates)) groups[deal->rotateGroup].Add(deal);
  for (const auto& [group, deals] : groups) {
    // Deals without a group go in together, while a real group gives one at random. A bucket
    // exists only once it holds a deal, so the index is valid.
    group < 0 ? chosen.AddRange(deals) : chosen.Add(deals[Random::Range(0, deals.count())]);
  }
  return chosen;
}

void SplitCharPointPackage(Deals& packages) {
  const auto splittable = [](const Deal& deal) {
    return deal->type == CurrencyType::CharacterPoint && deal->splittable();
  };
  // Collected before RemoveAll, which drops the bases from the list. The new deals go to its end.
  const Deals bases = packages.Where(splittable);
  packages.RemoveAll(splittable);
  for (const Deal& base : bases) packages.AddRange(Split(*base));
}

void UpdateCharacterPointQuantity(Deals& deals) {
  // The exchange empties the list and hands its old content to the loop, so it can be refilled in
  // the same order meanwhile.
  for (const Deal& deal : std::exchange(deals, {})) {
    if (const Deal fitted = FitToNeed(deal)) {
      deals.Add(fitted);
    } else {
      Log::Info("UpdateCharacterPointQuantity remove:{}", deal->id);
    }
  }
}

}  // namespace tide
