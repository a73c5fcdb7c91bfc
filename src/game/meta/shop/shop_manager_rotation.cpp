/*
 * Keeps the daily deals and the rotating featured offers, and renews shop sections when their time
 * runs out. Reading a section loads its saved set and then either rolls a new one or drops what
 * has expired or is no longer on offer. Each reading also stores the section's due time in
 * packageRefreshTimeDict_, and UpdateRefreshTime restarts the one routine that waits for the
 * earliest of these times. RenewSection then renews that section, which stores a new time and so
 * starts the next wait.
 */
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/shop/deal_rolls.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

namespace {

using Package = ShopManager::Package;
using Packages = ShopManager::Packages;

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }
const GeneralConfig& General() { return *GameConfigManager::Instance()->generalConfig(); }

// Counted from the deal's own update time, and always one day: unlike for featured offers,
// rotateInterval only decides whether a package can be a daily deal, not how long it stays.
double DailyExpiry(const Package& deal) {
  return Profile().DailyPackagesLastUpdateTime().Get(deal->id) + GameTimerManager::kDay;
}

double FeaturedExpiry(const Package& offer) {
  return Profile().FeaturedRotatePackagesLastUpdateTime().Get(offer->id) + offer->rotateInterval;
}

void DropExpired(Packages& packages, double (*expiry)(const Package&)) {
  const double now = GameTimerManager::Now();
  // A package that expires exactly now is already dropped.
  packages.RemoveAll([&](const Package& package) { return expiry(package) <= now; });
}

/// Infinity without packages.
double Earliest(const Packages& packages, double (*expiry)(const Package&)) {
  double earliest = kInfinity;
  for (const Package& package : packages) earliest = std::fmin(earliest, expiry(package));
  return earliest;
}

}  // namespace

// Tells a set that was never saved from one saved empty: the first is always rolled, the second
// only if there are candidates again.
Packages ShopManager::GetDailyPackages() {
  const std::optional<Packages> savedSet = Profile().LoadDailyPackages();
  const Packages saved = savedSet.value_or(Packages{});
  Packages deals;
  if (saved.empty() && savedSet && DailyRotationCandidates().empty()) {
    // Nothing is on offer (during the tutorial, for one), and the empty set says so already: rolling again would
    // announce a reload to the shop's screen, which reads the deals again, and so on without end.
    UpdateRefreshTime(kInfinity, kDailyPackageNextRefreshTime);
  } else {
    deals = saved.empty() ? RotateNewDailyPackages() : VerifyExistingDailyPackages(saved);
  }
  freeDaily = HoldsFreePackage(deals);
  return deals;
}

Packages ShopManager::DailyRotationCandidates() {
  Packages candidates = OnOffer(false, [](const ShopPackageConfig& package) {
    return !IsCostSpecial(package.costType) && package.rotateInterval > 0 && !package.featured;
  });
  FilterValidGacha(candidates, false);
  return candidates;
}

Packages ShopManager::RotateNewDailyPackages() {
  Packages candidates = DailyRotationCandidates();
  SplitCharPointPackage(candidates);
  const Packages deals = RotateDailyPackage(candidates, General().numOfFreeDaily, General().maxDailyDeals);
  // Saved before the expiry is worked out, because DailyExpiry reads the update times from the
  // profile. The event comes last, so a listener that reads the deals again finds the set and its
  // due time in place.
  Profile().SaveDailyPackages(deals, true, true);
  UpdateRefreshTime(Earliest(deals, DailyExpiry), kDailyPackageNextRefreshTime);
  onPackageReloaded.SafeInvoke(*this, {deals, "Daily"});
  return deals;
}

Packages ShopManager::VerifyExistingDailyPackages(Packages packages) {
  DropExpired(packages, DailyExpiry);
  // The day ended while the game was closed, so the routine has not given the re-rolls back.
  if (packages.empty()) Profile().SetDailyPackageAdRefreshRecord(0);
  // Taken after the expired deals are gone but before the filters below, so a deal that is merely
  // unavailable still counts towards the time of the next roll.
  UpdateRefreshTime(Earliest(packages, DailyExpiry), kDailyPackageNextRefreshTime);
  FilterValidGacha(packages, false);
  UpdateCharacterPointQuantity(packages);
  packages.RemoveAll(
      [this](const Package& deal) { return !deal->availableInShop || !IsPackageAvailable(*deal, false); });
  Profile().SaveDailyPackages(packages, false, false);
  return packages;
}

// A negative limit means no limit. With a limit of 3, records of 0, 1 and 2 allow another video
// and 3 does not.
bool ShopManager::CheckdDailyAdRefreshLimit() const {
  return General().dailyAdRefreshLimit < 0 || Profile().DailyPackageAdRefreshRecord() < General().dailyAdRefreshLimit;
}

void ShopManager::StartRefreshDailyPackage(bool ad) {
  // Counted only when the video's reward arrives. A roll paid with gems leaves the record alone.
  const auto rollForVideo = [this] {
    Profile().SetDailyPackageAdRefreshRecord(Profile().DailyPackageAdRefreshRecord() + 1);
    RotateNewDailyPackages();
  };
  if (ad) return OfferRefreshVideo("Rewarded Video Refresh Daily Deals", {this, rollForVideo});
  if (TrySpendGems(General().dailyGemRefreshCost)) RotateNewDailyPackages();
}

// Lists the fixed offers, those without an interval, followed by the rotating ones.
Packages ShopManager::GetFeaturedPackages() {
  Packages offers =
      OnOffer(true, [](const ShopPackageConfig& package) { return package.featured && package.rotateInterval <= 0; });
  offers.RemoveAll([this](const Package& offer) { return !ChackPackageGachaAvailable(offer); });

  const std::optional<Packages> savedSet = Profile().LoadFeaturedRotatePackages();
  const Packages saved = savedSet.value_or(Packages{});
  // A set that is sold out is not replaced early: its expiry is scheduled and no rotating offers
  // are listed until then. If only some are sold out, the rest are verified and saved, which takes
  // the sold ones out of the saved set.
  const Packages unsold = saved.Where([this](const Package& offer) { return CheckPurchaseLimit(*offer); });
  if (saved.empty() && savedSet && FeaturedRotationCandidates().empty()) {
    // Nothing rotates now, and the empty set says so already: rolling it again would only announce a reload that
    // changes nothing, on every reading.
    UpdateRefreshTime(kInfinity, kFeaturedPackageNextRefreshTime);
  } else if (saved.empty()) {
    offers.AddRange(RotateNewFeaturedPackages());
  } else if (unsold.empty()) {
    UpdateRefreshTime(Earliest(saved, FeaturedExpiry), kFeaturedPackageNextRefreshTime);
  } else {
    offers.AddRange(VerifyExistingFeaturedRotatePackages(unsold));
  }
  return offers;
}

Packages ShopManager::FeaturedRotationCandidates() {
  Packages candidates =
      OnOffer(true, [](const ShopPackageConfig& package) { return package.featured && package.rotateInterval > 0; });
  candidates.RemoveAll([this](const Package& offer) { return !ChackPackageGachaAvailable(offer); });
  return candidates;
}

Packages ShopManager::RotateNewFeaturedPackages() {
  const Packages offers = RotateFeaturedPackage(FeaturedRotationCandidates());
  // Saved first, as FeaturedExpiry below reads the update times from the profile.
  Profile().SaveFeaturedRotatePackages(offers, true);
  onPackageReloaded.SafeInvoke(*this, {offers, "Featured"});
  UpdateRefreshTime(Earliest(offers, FeaturedExpiry), kFeaturedPackageNextRefreshTime);
  return offers;
}

Packages ShopManager::VerifyExistingFeaturedRotatePackages(Packages packages) {
  DropExpired(packages, FeaturedExpiry);
  // As with the daily deals, offers that the next step removes still count towards the due time.
  UpdateRefreshTime(Earliest(packages, FeaturedExpiry), kFeaturedPackageNextRefreshTime);
  packages.RemoveAll([this](const Package& offer) {
    return !offer->availableInShop || !IsPackageAvailable(*offer, true) || !ChackPackageGachaAvailable(offer);
  });
  Profile().SaveFeaturedRotatePackages(packages, false);
  return packages;
}

void ShopManager::UpdateRefreshTime(double refreshTime, const std::string& timeKey) {
  packageRefreshTimeDict_[timeKey] = refreshTime;
  // The running routine picked its key and time when it started, so without a restart it would
  // miss an earlier time stored here.
  RestartRefreshRoutine();
}

void ShopManager::OnApplicationPause(bool paused) {
  // Measures the time left at once after a pause, instead of first finishing a wait that was under
  // way.
  if (!paused) RestartRefreshRoutine();
}

void ShopManager::RestartRefreshRoutine() {
  // Stops each routine of this object, so any other routine started on it would end here too.
  // While the object is inactive none is started, but the times stay stored.
  StopAllRoutines();
  if (object()->activeInHierarchy()) StartRoutine(CheckRefreshPackage());
}

Routine ShopManager::CheckRefreshPackage() {
  std::string dueKey;
  double dueTime = kInfinity;
  for (const auto& [key, time] : packageRefreshTimeDict_) {
    // Infinity never passes this test, so sections with nothing to wait for are skipped, and if
    // there are no others the routine ends.
    if (time >= dueTime) continue;
    dueKey = key;
    dueTime = time;
  }
  if (dueKey.empty()) co_return;

  double left = 0;
  // The steps shorten as the time nears, so only the last one can run past it: with 75 seconds
  // left it waits 60, then 10, then 1 at a time. A time already past gets through after one
  // second.
  do {
    left = dueTime - GameTimerManager::Now();
    co_await WaitRealSeconds(left > 60 ? 60 : left > 10 ? 10 : 1);
  } while (left >= 1);
  // `left` is still the value from before the last wait. The extra tenth puts the renewal after
  // the due time, where the expiry tests find the period over.
  if (left > 0) co_await WaitRealSeconds(left + 0.1);
  // Must stay the last step, since a renewal that stores a new time stops this very routine.
  RenewSection(dueKey);
}

// Daily and featured sets are rolled outright. The idle and event shops are only read, because
// their getters notice by themselves that the period is over and start the next.
void ShopManager::RenewSection(const std::string& timeKey) {
  if (timeKey == kFeaturedPackageNextRefreshTime) {
    RotateNewFeaturedPackages();
  } else if (timeKey == kDailyPackageNextRefreshTime) {
    Profile().SetDailyPackageAdRefreshRecord(0);
    RotateNewDailyPackages();
  } else if (timeKey == kIdlePackageNextResetTime) {
    GetIdleShopPackages(false);
  } else if (Contains(timeKey, kEventPackageNextResetTimeFormat)) {
    // GetEventShopPackages builds the key by appending the event id to this text, so removing the
    // text gives the id back.
    GetEventShopPackages(Replace(timeKey, kEventPackageNextResetTimeFormat, ""), false);
  }
}

}  // namespace tide
