/*
 * Decides which shop packages may be shown and bought. OnOffer filters the config rows through
 * IsPackageAvailable, whose answer rests on the first reason that ReasonUnavailable finds, or an
 * empty string for none. Character and shop record locks are expressions, evaluated after the
 * owned heroes or the purchase counts have been set as their values. Packages found to have run
 * out of draws are remembered in gachaNotAvailableCacheHash_, which answers later checks and also
 * feeds the shop record locks.
 */
#include "game/meta/shop/shop_manager.h"

#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/game_config_manager.h"
#include "game/meta/events/game_event_manager.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/shop/draw_packages.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(ShopManager) {}

namespace {

constexpr const char* kAnyone = "ALL";
/// The purchase count that an exhausted draw is given.
constexpr int kExhaustedRecord = 100;

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }

}  // namespace

void ShopManager::SingletonInitialize() {
  BuildItemUseableLookup();
  // Each visible hero starts at -1 in the lock expressions; PassesCharacterLock sets the owned
  // ones to 1. This has to precede the loading of the sections, whose checks may read the values.
  for (const auto& [id, character] : GameConfigManager::Instance()->characterConfig.GetDict()) {
    if (!character->hidden) characterLockParser_.SetValue(id, -1);
  }
  // Loading a section registers when it renews.
  GetFeaturedPackages();
  GetIdleShopPackages(false);
  GetShopPackages(false);
  for (const std::string& eventId : GetEventIds()) GetEventShopPackages(eventId, false);
}

void ShopManager::BuildItemUseableLookup() {
  GameConfigManager& tables = *GameConfigManager::Instance();
  for (const auto& [id, character] : tables.characterConfig.GetDict()) {
    if (character->hidden) continue;
    for (const std::string& weaponType : character->weaponType) itemUseableLookup_[weaponType].Add(id);
  }
  for (const auto& [id, weaponType] : tables.weaponTypeConfig.GetDict()) {
    // Assigned after the heroes are listed, so "ALL" replaces whatever they added for a wildcard
    // type.
    if (weaponType->isWildCard) itemUseableLookup_[id] = {kAnyone};
  }
}

List<std::string> ShopManager::GetItemUseableCharIds(const std::string& itemWeaponType) const {
  // A weapon type that no visible hero uses also answers "ALL".
  return itemUseableLookup_.Get(itemWeaponType, {kAnyone});
}

bool ShopManager::IsCostSpecial(CurrencyType currencyType) {
  return currencyType == CurrencyType::IdleToken || currencyType == CurrencyType::EventToken;
}

bool ShopManager::IsPackageAvailable(const ShopPackageConfig& config, std::string& resultMsg, bool checkLimit) {
  resultMsg = ReasonUnavailable(config, checkLimit);
  return resultMsg.empty();
}

bool ShopManager::IsPackageAvailable(const ShopPackageConfig& config, bool checkLimit) {
  std::string reason;
  return IsPackageAvailable(config, reason, checkLimit);
}

const char* ShopManager::ReasonUnavailable(const ShopPackageConfig& config, bool checkLimit) {
  // The first check to fail names the reason, so a sold-out package of a closed event reads
  // "purchase limited" while checkLimit is on.
  if (!config.available) return "config not available";
  if (checkLimit && !CheckPurchaseLimit(config)) return "purchase limited";
  if (!(Profile().TutorialPassed() ? config.showAfterTutorial() : config.showBeforeTutorial())) return "tutorialPassed";
  if (!config.eventLock.empty() && !GameEventManager::Instance()->IsEventAvailable(config.eventLock))
    return "eventLock";
  if (!config.stageLock.empty() && !Profile().IsStageClearedBefore(config.stageLock)) return "stageLock";
  if (!config.characterLock.empty() && !PassesCharacterLock(config.characterLock)) return "characterLock";
  if (!config.shopRecordLock.empty() && !PassesShopRecordLock(config.shopRecordLock)) return "shopRecordLock";
  return "";
}

bool ShopManager::PassesCharacterLock(const std::string& lock) {
  for (const auto& [id, character] : Profile().characterData()) characterLockParser_.SetValue(id, 1);
  return characterLockParser_.IsTrue(lock);
}

bool ShopManager::PassesShopRecordLock(const std::string& lock) {
  // Cached ids go in first as 1, so that a count from the records replaces them: an id both cached
  // and bought 3 times reads 3.
  for (const std::string& id : gachaNotAvailableCacheHash_) shopRecordLockParser_.SetValue(id, 1);
  for (const PlayerSaveManager::PackageCounts* record :
       {&Profile().NormalPackageRecord(), &Profile().DailyPackageRecord(),
        &Profile().TimeLimitFeaturedPackageRecord()}) {
    for (const auto& [id, count] : *record) shopRecordLockParser_.SetValue(id, count);
  }
  return shopRecordLockParser_.IsTrue(lock);
}

bool ShopManager::CheckPurchaseLimit(const ShopPackageConfig& package) {
  // A limit of 0 bars every purchase and a negative one sets no bound. With a limit of 3, a record
  // of 2 passes and one of 3 does not.
  if (package.purchaseLimit <= 0) return package.purchaseLimit < 0;
  // Must run before the record is read, so that the comparison uses the counts as the refresh
  // leaves them.
  if (package.limitRefreshInterval > 0) Profile().UpdateLimitRefreshTime(GameTimerManager::Now(), package);
  return Profile().GetShopRecord(package) < package.purchaseLimit;
}

bool ShopManager::HoldsFreePackage(const Packages& packages) {
  return packages.Any([this](const Package& package) {
    return package->costType == CurrencyType::None && CheckPurchaseLimit(*package);
  });
}

bool ShopManager::ChackPackageGachaAvailable(const Package& config, bool fromBundle) {
  // An id in the cache is refused without a new look at its draws.
  if (!config || CheckGachaNotAvailableCache(*config)) return false;
  const auto partIsAvailable = [this](const std::string& id) {
    return ChackPackageGachaAvailable(GameConfigManager::Instance()->shopPackageConfig[id], true);
  };
  const bool available = config->bundle ? PartIdsOf(*config).All(partIsAvailable) : !FindExhaustedDraw(*config);
  // A draw that fails inside a bundle leaves only the bundle cached. Caching the draw too would
  // make it read as bought in the shop record locks.
  if (!available && (config->bundle || !fromBundle)) AddGachaNotAvailableCache(*config);
  return available;
}

bool ShopManager::CheckGachaNotAvailableCache(const ShopPackageConfig& config) const {
  return gachaNotAvailableCacheHash_.Contains(config.id);
}

void ShopManager::AddGachaNotAvailableCache(const ShopPackageConfig& config) {
  gachaNotAvailableCacheHash_.Add(config.id);
}

void ShopManager::FilterValidGacha(Packages& list, bool addRemovedToRecord) {
  list.RemoveAll([&](const Package& package) {
    const std::optional<std::string> exhausted = FindExhaustedDraw(*package);
    if (!exhausted) return false;
    PlayerSaveManager::PackageCounts& record = Profile().NormalPackageRecord();
    // Only a count of 0 is replaced; a real count of 2 stays 2.
    if (addRemovedToRecord && record.Get(package->id) == 0) record[package->id] = kExhaustedRecord;
    Log::Info("FilterValidGacha remove:{}", *exhausted);
    return true;
  });
}

ShopManager::Packages ShopManager::OnOffer(bool checkLimit, const std::function<bool(const ShopPackageConfig&)>& test) {
  return GameConfigManager::Instance()->shopPackageConfig.GetValues().Where([&](const Package& package) {
    // The test comes before IsPackageAvailable, so purchase limits are checked and refreshed only
    // for rows that pass it.
    return package->availableInShop && test(*package) && IsPackageAvailable(*package, checkLimit);
  });
}

}  // namespace tide
