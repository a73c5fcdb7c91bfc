/*
 * Registers the fields of shop packages and of their parameters, works out what a package grants,
 * and checks its content. The parameters have no fixed shape, so `GrantsOf` looks at `bundle` and
 * `type` before it picks a struct or a map of counts to read them as. Bundles are expanded by
 * recursion into one flat list of grants.
 */
#include "game/data/shop/shop_package_config.h"

#include "game/core/expression.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(ShopPackageConfig::CurrencyPackageParams) {
  FIELD(amount);
  FIELD(bonus);
}

REFLECT(ShopPackageConfig::CharacterPointPackageParams) {
  FIELD(charid).RefersTo("CharacterConfig");
  FIELD(quantity);
}

REFLECT(ShopPackageConfig::SplittablePointPackageParams) {
  FIELD(rarity);
  FIELD(condition);
  FIELD(quantityMin);
  FIELD(quantityMax);
  FIELD(unitPrice);
}

REFLECT(ShopPackageConfig::RewardPassPackageParams) { FIELD(passId).RefersTo("RewardPassConfig"); }

REFLECT(ShopPackageConfig) {
  FIELD(metadataId);
  FIELD(bundle);
  FIELD(packageType);
  FIELD(type);
  FIELD(costType);
  FIELD(cost);
  FIELD(purchaseLimit);
  FIELD(limitRefreshInterval);
  FIELD(packageIcon).RefersTo("icon");
  FIELD(packageBG);
  FIELD(available);
  FIELD(availableInShop);
  FIELD(featured);
  FIELD(tutorial);
  FIELD(shopRecordLock);
  FIELD(stageLock).RefersTo("StageConfig");
  FIELD(characterLock);
  FIELD(eventLock).RefersTo("EventConfig");
  FIELD(rotateInterval);
  FIELD(dailyRotateProbability);
  FIELD(rotateGroup);
  FIELD(nextPackage).RefersTo("ShopPackageConfig");
}

// Tells whether the parameters are to be read as `amount` and `bonus`. Power-ups, character points
// and draws are absent because `GrantsOf` reads each of them in another way.
bool ShopPackageConfig::CurrencyPackageParams::IsApplicable(const ShopPackageConfig& package) {
  using enum CurrencyType;
  return List<CurrencyType>{Gem, Coin, StoryToken, Stamina, IdleToken, EventToken, CharacterExp, LimitBreakToken}
      .Contains(package.type);
}

// `package` must not be none. Counts multiply on the way down: two of a bundle that holds three of
// a coin pack with an amount of 100 and a bonus of 20 grant 2 * 3 * 120 = 720.
List<ShopPackageConfig::Grant> ShopPackageConfig::GrantsOf(const Ref<ShopPackageConfig>& package, int count) {
  using Counts = Map<std::string, int>;
  GameConfigManager& tables = *GameConfigManager::Instance();
  // Only a bundle's and a power-up package's parameters are counts.
  const auto countsOf = [&package] {
    const Ref<Counts> counts = package->GetParameters<Counts>();
    // Missing parameters read as an empty map, so the loops below add nothing.
    return counts ? *counts : Counts();
  };
  List<Grant> grants;
  // Tested before the type, so a bundle's own `type` has no effect on its grants.
  if (package->bundle) {
    for (const auto& [id, parts] : countsOf()) {
      // An id without a row is passed over. The recursion ends at packages that are not bundles,
      // so no bundle may contain itself, directly or through another.
      if (const Ref<ShopPackageConfig> part = tables.shopPackageConfig[id])
        grants.AddRange(GrantsOf(part, count * parts));
    }
  } else if (CurrencyPackageParams::IsApplicable(*package)) {
    const auto params = package->GetParameters<CurrencyPackageParams>();
    // Without parameters the grant is still added, with a quantity of 0.
    grants.Add({package, count * (params ? params->amount + params->bonus : 0)});
  } else if (package->type == CurrencyType::CharacterPoint) {
    const auto params = package->GetParameters<CharacterPointPackageParams>();
    // Missing parameters and an unknown character both end as none here, so `params` is there
    // whenever its quantity is read.
    if (const Ref<CharacterConfig> character = params ? tables.characterConfig[params->charid] : nullptr) {
      grants.Add({character, count * params->quantity});
    }
  } else if (package->type == CurrencyType::Powerup) {
    for (const auto& [id, quantity] : countsOf()) {
      if (const Ref<PowerupConfig> powerup = tables.powerupConfig[id]) grants.Add({powerup, count * quantity});
    }
  } else if (package->type == CurrencyType::Gacha) {
    // No outcome is drawn here; the package itself is passed on with the number of draws.
    grants.Add({package, count});
  }
  // A type that no branch handles gives an empty list.
  return grants;
}

void ShopPackageConfig::CheckContent(ContentCheck& check) const {
  // Both locks are expressions, so a mistake in one shows up in the content check and not first in
  // play.
  ExpressionEvaluator::Check(shopRecordLock, check);
  ExpressionEvaluator::Check(characterLock, check);
  if (costType == CurrencyType::EventToken && eventLock.empty())
    check.Fail("A price in event tokens needs an eventLock");
}

bool ShopPackageConfig::IsPackageValid() const {
  const Ref<CharacterPointPackageParams> points = GetParameters<CharacterPointPackageParams>();
  // Only a package that names a character can be invalid, once that character's fragments are
  // maxed in the player's save. The order matters: the save is asked only when there is an id to
  // ask about.
  return !points || points->charid.empty() || !PlayerSaveManager::Instance()->IsCharacterFragmentMaxed(points->charid);
}

}  // namespace tide
