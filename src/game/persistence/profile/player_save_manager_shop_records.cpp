/*
 * Keeps the shop's state in the string-keyed map `shopRecord` of the player's save: purchase
 * counts, device times, ad counters and the packages on offer. The getters for counts and times
 * check what is stored under their key and put a default in place of anything unfit, so callers
 * needn't check it. Purchase counts are spread over several maps, and PurchaseRecordOf decides
 * which one belongs to a package, for reading, counting and resetting alike. Saving an offer
 * stores copies and can also stamp times and drop old counts.
 */
#include "game/core/timing/device_time_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

// The maps and lists of `shopRecord` are held in records, whose class is saved with them.

/// Purchases by package id.
class ShopPurchaseCounts : public Record {
  REFLECTED(ShopPurchaseCounts, Record)

 public:
  PlayerSaveManager::PackageCounts values;
};

/// Device times by package id.
class ShopPackageTimes : public Record {
  REFLECTED(ShopPackageTimes, Record)

 public:
  PlayerSaveManager::PackageTimes values;
};

/// Packages on offer, as copies of their rows.
class ShopPackageList : public Record {
  REFLECTED(ShopPackageList, Record)

 public:
  PlayerSaveManager::Packages values;
};

REFLECT(ShopPurchaseCounts) { FIELD(values); }
REFLECT(ShopPackageTimes) { FIELD(values); }
REFLECT(ShopPackageList) { FIELD(values); }

namespace {

using ShopRecord = Map<std::string, AnyValue>;
using Packages = PlayerSaveManager::Packages;

// These strings are the keys inside the saved map, so changing one leaves the value stored under
// the old key unread.
constexpr const char* kDailyPackages = "DailyPackages";
constexpr const char* kFeaturedRotatePackages = "FeaturedRotatePackages";
constexpr const char* kNewDailyPackages = "NewDailyPackages";
constexpr const char* kDailyAdRefreshLimit = "dailyAdRefreshLimit";
constexpr const char* kIdlePackageAdResetLimit = "IdlePackageAdResetLimit";
constexpr const char* kIdlePackageResetTime = "IdlePackageResetTime";
constexpr const char* kFeaturePackagePopupTime = "FeaturePackagePopupTime";
// Stands for a time that was never set. FeaturePackageNextPopupTime treats any value below zero
// that way.
constexpr double kNever = -1;

template <class T>
T ConvertOr(const AnyValue& value, T fallback) {
  try {
    // Null and a value that fails to convert both give the fallback, so a bad entry reads just
    // like a missing one.
    return value.isNull() ? fallback : value.As<T>();
  } catch (const Error&) {
    return fallback;
  }
}

/// Stores the value back as a `T`, or `fallback` if there is none that converts.
template <class T>
T CheckShopRecordKeyAndType(ShopRecord& record, const std::string& key, T fallback) {
  const T value = ConvertOr(record.Get(key), fallback);
  record[key] = value;
  return value;
}

/// The map under the key, made anew if something else is there.
template <class Holder>
auto& CheckShopRecordKeyAndType(ShopRecord& record, const std::string& key) {
  // Held by reference so that assigning a new holder replaces the entry in the record itself.
  AnyValue& stored = record[key];
  if (!stored.object().Is<Holder>()) stored = MakeRef<Holder>();
  // The values live in the holder, an object of its own, so this reference outlasts the adding of
  // other keys, but not the replacement of this key's holder.
  return stored.object().As<Holder>()->values;
}

std::optional<Packages> LoadPackages(const ShopRecord& record, const std::string& key) {
  const Ref<ShopPackageList> stored = record.Get(key).object().As<ShopPackageList>();
  // No stored list gives nullopt, which callers can tell apart from a stored list that is empty.
  // Null entries are filtered out below, so the packages returned can be dereferenced.
  if (!stored) return std::nullopt;
  return stored->values.Where([](const Ref<ShopPackageConfig>& package) { return package != nullptr; });
}

void StorePackages(ShopRecord& record, const std::string& key, const Packages& packages) {
  const auto stored = MakeRef<ShopPackageList>();
  // Clones are stored so that later changes to the offered objects don't reach the save. No
  // package in the list may be null.
  for (const Ref<ShopPackageConfig>& package : packages)
    stored->values.Add(CloneObject(*package).As<ShopPackageConfig>());
  record[key] = stored;
}

double DeviceNow() { return DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }

}  // namespace

PlayerSaveManager::PackageCounts& PlayerSaveManager::NormalPackageRecord() {
  return CheckShopRecordKeyAndType<ShopPurchaseCounts>(playerSave_->shopRecord, "NormalPackageRecord");
}

PlayerSaveManager::PackageCounts& PlayerSaveManager::DailyPackageRecord() {
  return CheckShopRecordKeyAndType<ShopPurchaseCounts>(playerSave_->shopRecord, "DailyPackageRecord");
}

// The key lacks the `TimeLimit` of the method's name; it must stay as it is for stored counts to
// be found.
PlayerSaveManager::PackageCounts& PlayerSaveManager::TimeLimitFeaturedPackageRecord() {
  return CheckShopRecordKeyAndType<ShopPurchaseCounts>(playerSave_->shopRecord, "FeaturedPackageRecord");
}

PlayerSaveManager::PackageCounts& PlayerSaveManager::IdlePackageRecord() {
  return CheckShopRecordKeyAndType<ShopPurchaseCounts>(playerSave_->shopRecord, "IdlePackageRecord");
}

PlayerSaveManager::PackageTimes& PlayerSaveManager::PackagesLimitLastUpdateTime() {
  return CheckShopRecordKeyAndType<ShopPackageTimes>(playerSave_->shopRecord, "PackagesLimitLastUpdateTime");
}

PlayerSaveManager::PackageTimes& PlayerSaveManager::DailyPackagesLastUpdateTime() {
  return CheckShopRecordKeyAndType<ShopPackageTimes>(playerSave_->shopRecord, "DailyPackagesLastUpdateTime");
}

PlayerSaveManager::PackageTimes& PlayerSaveManager::FeaturedRotatePackagesLastUpdateTime() {
  return CheckShopRecordKeyAndType<ShopPackageTimes>(playerSave_->shopRecord, "FeaturedRotatePackagesLastUpdateTime");
}

int PlayerSaveManager::DailyPackageAdRefreshRecord() {
  return CheckShopRecordKeyAndType(playerSave_->shopRecord, kDailyAdRefreshLimit, 0);
}

void PlayerSaveManager::SetDailyPackageAdRefreshRecord(int count) {
  playerSave_->shopRecord[kDailyAdRefreshLimit] = count;
}

int PlayerSaveManager::IdlePackageAdResetRecord() {
  return CheckShopRecordKeyAndType(playerSave_->shopRecord, kIdlePackageAdResetLimit, 0);
}

void PlayerSaveManager::SetIdlePackageAdResetRecord(int count) {
  playerSave_->shopRecord[kIdlePackageAdResetLimit] = count;
}

double PlayerSaveManager::IdlePackageResetTime() {
  return CheckShopRecordKeyAndType(playerSave_->shopRecord, kIdlePackageResetTime, kNever);
}

void PlayerSaveManager::SetIdlePackageResetTime(double deviceTime) {
  playerSave_->shopRecord[kIdlePackageResetTime] = deviceTime;
}

double PlayerSaveManager::FeaturePackagePopupTime() {
  return CheckShopRecordKeyAndType(playerSave_->shopRecord, kFeaturePackagePopupTime, kNever);
}

void PlayerSaveManager::SetFeaturePackagePopupTime(double deviceTime) {
  playerSave_->shopRecord[kFeaturePackagePopupTime] = deviceTime;
}

// Gives the first refresh hour after the last popup, or `kNever` if there was no popup. Days are
// counted in whole multiples of 86400 device seconds.
double PlayerSaveManager::FeaturePackageNextPopupTime() {
  constexpr double kDay = 86400;
  constexpr double kRefresh = refreshAt * 3600;
  const double shown = FeaturePackagePopupTime();
  // Shifting by the refresh hour makes floor cut the days there. With refreshAt at 5, a popup at
  // 100000 gives floor(168400 / 86400) = 1 and so 104400, later the same day; one at exactly
  // 104400 gives 2 and so 190800, a day later.
  return shown < 0 ? kNever : std::floor((shown + kDay - kRefresh) / kDay) * kDay + kRefresh;
}

bool PlayerSaveManager::HasNewDailyPackages() const {
  // Reads without writing a default back, as the method is const; a missing or unfit flag counts
  // as false.
  return ConvertOr(playerSave_->shopRecord.Get(kNewDailyPackages), false);
}

void PlayerSaveManager::RemoveNewDailyPackagesFlag() { playerSave_->shopRecord[kNewDailyPackages] = false; }

std::optional<Packages> PlayerSaveManager::LoadDailyPackages() const {
  return LoadPackages(playerSave_->shopRecord, kDailyPackages);
}

std::optional<Packages> PlayerSaveManager::LoadFeaturedRotatePackages() const {
  return LoadPackages(playerSave_->shopRecord, kFeaturedRotatePackages);
}

// The two switches are independent: updateTime stamps the packages and raises the new-packages
// flag, while removeRecord forgets all daily purchase counts. The list itself is stored in either
// case.
void PlayerSaveManager::SaveDailyPackages(const Packages& packages, bool updateTime, bool removeRecord) {
  if (updateTime) {
    const double now = DeviceNow();
    for (const Ref<ShopPackageConfig>& package : packages) DailyPackagesLastUpdateTime()[package->id] = now;
    playerSave_->shopRecord[kNewDailyPackages] = true;
  }
  if (removeRecord) DailyPackageRecord().clear();
  StorePackages(playerSave_->shopRecord, kDailyPackages, packages);
}

void PlayerSaveManager::SaveFeaturedRotatePackages(const Packages& packages, bool updateTime) {
  if (updateTime) {
    const double now = DeviceNow();
    for (const Ref<ShopPackageConfig>& package : packages) {
      // Just the packages now on offer lose their counts, whereas the daily save clears its whole
      // map when asked to.
      TimeLimitFeaturedPackageRecord().Remove(package->id);
      FeaturedRotatePackagesLastUpdateTime()[package->id] = now;
    }
  }
  StorePackages(playerSave_->shopRecord, kFeaturedRotatePackages, packages);
}

// The order of the tests sets the precedence: a package paid with event tokens is counted with its
// event even if it also rotates. Asking for an event's map creates the event's entry if there is
// none.
PlayerSaveManager::PackageCounts& PlayerSaveManager::PurchaseRecordOf(const ShopPackageConfig& package) {
  if (package.costType == CurrencyType::EventToken) return playerSave_->gameEventData[package.eventLock].packageRecord;
  if (package.costType == CurrencyType::IdleToken) return IdlePackageRecord();
  if (package.rotateInterval > 0) return package.featured ? TimeLimitFeaturedPackageRecord() : DailyPackageRecord();
  return NormalPackageRecord();
}

int PlayerSaveManager::GetShopRecord(const ShopPackageConfig& package) {
  // Answered before PurchaseRecordOf is called, so that merely reading a count doesn't create an
  // entry for an event the player has no data for.
  if (package.costType == CurrencyType::EventToken && !playerSave_->gameEventData.Contains(package.eventLock)) return 0;
  const PackageCounts& record = PurchaseRecordOf(package);
  if (const int* count = record.Find(package.id)) return *count;
  // A featured offer may have been bought while it was a plain daily deal.
  const bool isFeaturedOffer = package.rotateInterval > 0 && &record == &TimeLimitFeaturedPackageRecord();
  return isFeaturedOffer ? DailyPackageRecord().Get(package.id) : 0;
}

void PlayerSaveManager::AddShopRecord(const ShopPackageConfig& package) { ++PurchaseRecordOf(package)[package.id]; }

void PlayerSaveManager::RemoveShopRecord(const ShopPackageConfig& package) {
  PurchaseRecordOf(package).Remove(package.id);
}

void PlayerSaveManager::SaveLimitUpdateTime(const Packages& packages) {
  const double now = DeviceNow();
  for (const Ref<ShopPackageConfig>& package : packages) {
    // A package lacking either a purchase limit or a refresh interval is passed over, so no window
    // is opened for it.
    if (package->purchaseLimit > 0 && package->limitRefreshInterval > 0) UpdateLimitRefreshTime(now, *package);
  }
}

// Opens a new purchase window and forgets the package's count once the old window is over. A
// package with no window yet gets one at once, and its count is dropped then too.
void PlayerSaveManager::UpdateLimitRefreshTime(double deviceTime, const ShopPackageConfig& package) {
  const double* windowStart = PackagesLimitLastUpdateTime().Find(package.id);
  // The end of the window is inclusive: for a start of 1000 and an interval of 3600, time 4600
  // still keeps the count and 4601 resets it.
  if (windowStart && deviceTime <= *windowStart + package.limitRefreshInterval) return;
  // The new window starts now and not where the old one ended, so one reset is enough however many
  // intervals have passed.
  PackagesLimitLastUpdateTime()[package.id] = deviceTime;
  RemoveShopRecord(package);
}

}  // namespace tide
