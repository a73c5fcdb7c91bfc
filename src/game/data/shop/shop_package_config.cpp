#include "game/data/shop/shop_package_config.h"

#include "game/core/expression.h"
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

bool ShopPackageConfig::CurrencyPackageParams::IsApplicable(const ShopPackageConfig& package) {
  using enum CurrencyType;
  return List<CurrencyType>{Gem, Coin, StoryToken, Stamina, IdleToken, EventToken, CharacterExp, LimitBreakToken}
      .Contains(package.type);
}

void ShopPackageConfig::CheckContent(ContentCheck& check) const {
  ExpressionEvaluator::Check(shopRecordLock, check);
  ExpressionEvaluator::Check(characterLock, check);
  if (costType == CurrencyType::EventToken && eventLock.empty())
    check.Fail("A price in event tokens needs an eventLock");
}

bool ShopPackageConfig::IsPackageValid() const {
  const Ref<CharacterPointPackageParams> points = GetParameters<CharacterPointPackageParams>();
  return !points || points->charid.empty() || !PlayerSaveManager::Instance()->IsCharacterFragmentMaxed(points->charid);
}

}  // namespace tide
