/*
 * Assembles the fixed shelves and the token shops, and resets purchase limits by time, video or
 * gems. GetShopPackages joins the currency, daily, draw and powerup lists into one. The idle and
 * event shops keep a purchase record per period in the profile: reading one starts a new period if
 * the old is over and passes its end to UpdateRefreshTime, whose routine reads the shop again when
 * that time comes. A reset asked for by the player first goes through OfferRefreshVideo or
 * TrySpendGems.
 */
#include "engine/render/sprite.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/missions/event_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

namespace {

constexpr double kLimitPeriod = GameTimerManager::kDay;
constexpr const char* kResetEvent = "Rewarded Video Reset Idle Deals Limit";

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }
// Returns a reference into the profile, so a change made through it changes the saved record
// itself.
GameEventData& RecordOf(const std::string& eventId) { return Profile().playerSave()->gameEventData[eventId]; }

/// Always on the shelf, for an ordinary price.
bool IsStaple(const ShopPackageConfig& package) {
  // Daily candidates need an interval above 0 and featured ones need the flag, so a staple can be
  // neither, and no package is listed twice when the sections are joined.
  return !ShopManager::IsCostSpecial(package.costType) && package.rotateInterval <= 0 && !package.featured;
}

template <class Test>
List<Ref<PowerupConfig>> AvailablePowerups(Test acceptsType) {
  return GameConfigManager::Instance()->powerupConfig.GetValues().Where(
      [&](const Ref<PowerupConfig>& powerup) { return powerup->available && acceptsType(powerup->itemType); });
}

// Purchases, start time and video count are renewed together. A video reset clears only the
// purchases, so the period keeps its end and its count.
void StartIdlePeriod() {
  Profile().IdlePackageRecord().clear();
  Profile().SetIdlePackageResetTime(GameTimerManager::Now());
  Profile().SetIdlePackageAdResetRecord(0);
}

void StartEventPeriod(GameEventData& record) {
  record.packageRecord.clear();
  record.packageResetTime = GameTimerManager::Now();
  record.packageAdResetRecord = 0;
}

}  // namespace

ShopManager::Packages ShopManager::GetCurrencyPackages() {
  return OnOffer(true, [](const ShopPackageConfig& package) {
    using enum CurrencyType;
    return IsStaple(package) && (package.type == Stamina || package.type == Gem || package.type == Coin);
  });
}

ShopManager::Packages ShopManager::GetPowerupPackages() {
  return OnOffer(true, [](const ShopPackageConfig& package) {
    return IsStaple(package) && package.type == CurrencyType::Powerup;
  });
}

ShopManager::Packages ShopManager::GetGachaItems() {
  Packages draws = GameConfigManager::Instance()->shopPackageConfig.GetValues().Where([](const Package& package) {
    return package->available && package->availableInShop && package->type == CurrencyType::Gacha;
  });
  // Runs on every draw in the shop, featured and rotating ones included; the narrowing to staples
  // comes after it.
  FilterValidGacha(draws, true);
  return draws.Where([this](const Package& draw) { return IsStaple(*draw) && IsPackageAvailable(*draw, true); });
}

ShopManager::Packages ShopManager::GetShopPackages(bool inGameMode) {
  Packages packages = GetCurrencyPackages();
  // During a game the daily deals and draws are left out, so reading the shop then neither rolls
  // nor verifies the deals.
  if (!inGameMode) {
    packages.AddRange(GetDailyPackages());
    packages.AddRange(GetGachaItems());
  }
  packages.AddRange(GetPowerupPackages());
  Profile().SaveLimitUpdateTime(packages);
  // Judged on the joined list, so in game mode a free daily deal does not count.
  freePackage = HoldsFreePackage(packages);
  return packages;
}

ShopManager::Packages ShopManager::TokenPackages(CurrencyType token, bool ingame) {
  return OnOffer(false, [&](const ShopPackageConfig& package) {
    // Bundles, character points and draws are held back while a game is running.
    const bool needsHub =
        package.bundle || package.type == CurrencyType::CharacterPoint || package.type == CurrencyType::Gacha;
    return package.costType == token && !(ingame && needsHub);
  });
}

ShopManager::Packages ShopManager::GetIdleShopPackages(bool ingame) {
  const Packages packages = TokenPackages(CurrencyType::IdleToken, ingame);
  // Kept in a variable because StartIdlePeriod moves the reset time, after which the same test
  // would fail. The instant at which the period ends already counts as over.
  const bool over = Profile().IdlePackageResetTime() + kLimitPeriod <= GameTimerManager::Now();
  if (over) StartIdlePeriod();
  UpdateRefreshTime(Profile().IdlePackageResetTime() + kLimitPeriod, kIdlePackageNextResetTime);
  // Raised after the new period has begun, so a listener that reads this shop again finds it
  // running and does not set off another event.
  if (over) onPackageReloaded.SafeInvoke(*this, {packages, "Idle"});
  return packages;
}

ShopManager::Packages ShopManager::GetEventShopPackages(const std::string& eventId, bool ingame) {
  // Without an event there is no record to renew and no time to store.
  if (eventId.empty()) return {};
  const Packages packages = TokenPackages(CurrencyType::EventToken, ingame);
  GameEventData& record = RecordOf(eventId);
  const bool over = record.packageResetTime + kLimitPeriod <= GameTimerManager::Now();
  if (over) {
    StartEventPeriod(record);
    Profile().Save();
  }
  // Each event has its own key, so several events can wait side by side and RenewSection can tell
  // which one is due.
  UpdateRefreshTime(record.packageResetTime + kLimitPeriod, kEventPackageNextResetTimeFormat + eventId);
  if (over) onPackageReloaded.SafeInvoke(*this, {packages, "Event"});
  return packages;
}

// The set drops duplicates, as several packages may share one event. Packages count whether or not
// they are available.
List<std::string> ShopManager::GetEventIds() const {
  Set<std::string> ids;
  for (const auto& [id, package] : GameConfigManager::Instance()->shopPackageConfig.GetDict()) {
    if (!package->eventLock.empty()) ids.Add(package->eventLock);
  }
  return ids.ToList();
}

List<Ref<PowerupConfig>> ShopManager::GetEquipableItems() const {
  return AvailablePowerups([](SurvivalItemType type) { return HasAnyFlag(type, SurvivalItemType::Equipable); });
}

List<Ref<PowerupConfig>> ShopManager::GetMaterialItems() const {
  // Compared for equality, unlike the flag tests beside it: a type that combines Material with
  // another flag is not listed.
  return AvailablePowerups([](SurvivalItemType type) { return type == SurvivalItemType::Material; });
}

List<Ref<PowerupConfig>> ShopManager::GetPurchasableItems() const {
  return AvailablePowerups(
      [](SurvivalItemType type) { return HasAnyFlag(type, SurvivalItemType::PurchasableItemTypes); });
}

bool ShopManager::CheckdIdleAdRefreshLimit() const {
  const int limit = GameConfigManager::Instance()->generalConfig()->idleAdResetLimit;
  // A negative limit means no limit, and a limit of 0 allows no video at all.
  return limit < 0 || Profile().IdlePackageAdResetRecord() < limit;
}

bool ShopManager::CheckdEventAdRefreshLimit(const std::string& eventId) const {
  const Ref<EventConfig> event = GameConfigManager::Instance()->eventConfig.GetDict().Get(eventId);
  const int resets = Profile().playerSave()->gameEventData.Get(eventId).packageAdResetRecord;
  // An event without a config row allows no reset.
  return event && (event->adResetLimit < 0 || resets < event->adResetLimit);
}

void ShopManager::StartResetIdlePackageBuyLimit(bool ad, Action<> callback) {
  const auto resetForVideo = [callback] {
    Profile().SetIdlePackageAdResetRecord(Profile().IdlePackageAdResetRecord() + 1);
    Profile().IdlePackageRecord().clear();
    callback.SafeInvoke();
  };
  if (ad) return OfferRefreshVideo(kResetEvent, {this, resetForVideo});
  if (!TrySpendGems(GameConfigManager::Instance()->generalConfig()->idleGemResetCost)) return;
  // Paying with gems starts a whole period from now and sets the video count back to 0. The
  // routine may still wake at the old end; GetIdleShopPackages then finds the period running and
  // merely stores the new end.
  StartIdlePeriod();
  callback.SafeInvoke();
}

void ShopManager::StartResetEventPackageBuyLimit(const std::string& eventId, bool ad, Action<> callback) {
  const Ref<EventConfig> event = GameConfigManager::Instance()->eventConfig.GetDict().Get(eventId);
  // For an unknown event nothing happens: no video, no cost and no callback.
  if (!event) return;
  // Holds the id and looks the record up again when the reward arrives, rather than keeping a
  // reference for the length of the video.
  const auto resetForVideo = [eventId, callback] {
    ++RecordOf(eventId).packageAdResetRecord;
    RecordOf(eventId).packageRecord.clear();
    callback.SafeInvoke();
  };
  if (ad) return OfferRefreshVideo(kResetEvent, {this, resetForVideo});
  if (!TrySpendGems(event->gemResetCost)) return;
  StartEventPeriod(RecordOf(eventId));
  callback.SafeInvoke();
}

void ShopManager::OfferRefreshVideo(const char* analyticsEvent, Action<> reward) {
  OstrelUtils::LogEvent(analyticsEvent);
  // Asks for the next ad only after the reward has been given.
  const Action<> rewardAndReload{this, [reward] {
                                   reward();
                                   OstrelMediationManager::Instance()->ReloadAd(false);
                                 }};
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::REFRESH_TIMER,
                                                           rewardAndReload);
}

// On false nothing was spent and the player has already been told, so callers just return. A
// balance equal to the cost is enough.
bool ShopManager::TrySpendGems(int cost) {
  if (Profile().Gem() < cost) {
    PopupManager::Instance()->ShowNotEnoughCurrencyMsg(CurrencyType::Gem);
    return false;
  }
  Profile().SpendCost(CurrencyType::Gem, cost);
  return true;
}

}  // namespace tide
