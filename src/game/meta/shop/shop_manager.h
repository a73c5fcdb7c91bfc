#pragma once

#include "game/core/expression.h"
#include "game/core/singleton.h"
#include "game/persistence/game_reward.h"

namespace tide {

class PowerupConfig;
class ShopPackageConfig;

/// The shop's rules: what is on offer, when its sections renew, and what a purchase does. Times are device seconds.
class ShopManager : public Singleton<ShopManager> {
  REFLECTED(ShopManager, Singleton<ShopManager>)

 public:
  using Package = Ref<ShopPackageConfig>;
  using Packages = List<Package>;
  /// Success, the rewards, and the package's id or the reason for a failure.
  using PurchaseCallback = Action<bool, const List<GameReward>&, const std::string&>;

  struct ShopPackageEventArgs {
    Packages packages;
    /// "Daily", "Featured", "Idle" or "Event".
    std::string group;
  };

  static constexpr const char* kFeaturedPackageNextRefreshTime = "FeaturedPackageRefreshTime";
  static constexpr const char* kDailyPackageNextRefreshTime = "DailyPackageRefreshTime";
  static constexpr const char* kIdlePackageNextResetTime = "IdlePackageResetTime";
  static constexpr const char* kPackageLimitNextRefreshTime = "PackageLimitNextRefreshTime";
  /// Followed by the event's id.
  static constexpr const char* kEventPackageNextResetTimeFormat = "EventPackageResetTime_";

  /// Why a purchase fails.
  static constexpr const char* kPackageNull = "PackageNull";
  static constexpr const char* kLimitedPackage = "LimitedPackage";
  static constexpr const char* kNotEnoughCurrency = "NotEnoughCurrency";

  /// A section was rolled anew, or its limits started over.
  Event<ShopManager&, const ShopPackageEventArgs&> onPackageReloaded;
  /// Whether the daily deals, and the main lists, held something free when they were last asked for.
  bool freeDaily = false;
  bool freePackage = false;

  // Availability.

  bool IsPackageAvailable(const ShopPackageConfig& config, std::string& resultMsg, bool checkLimit);
  bool IsPackageAvailable(const ShopPackageConfig& config, bool checkLimit);
  /// Whether it may be bought once more.
  bool CheckPurchaseLimit(const ShopPackageConfig& package);
  /// Whether every draw in it can still give something.
  bool ChackPackageGachaAvailable(const Package& config, bool fromBundle = false);
  bool CheckGachaNotAvailableCache(const ShopPackageConfig& config) const;
  void AddGachaNotAvailableCache(const ShopPackageConfig& config);
  /// Removes the draw packages that can no longer be bought. Recorded, they read as bought in the locks.
  void FilterValidGacha(Packages& list, bool addRemovedToRecord);
  static bool IsCostSpecial(CurrencyType currencyType);
  /// "ALL" alone for a weapon type that anyone can use.
  List<std::string> GetItemUseableCharIds(const std::string& itemWeaponType) const;
  bool IsThereAnyFreeItem() const { return freePackage; }

  // Sections.

  Packages GetCurrencyPackages();
  Packages GetPowerupPackages();
  Packages GetGachaItems();
  Packages GetShopPackages(bool inGameMode);
  Packages GetIdleShopPackages(bool ingame);
  /// Lists the packages of every running event, and renews the limits of this one.
  Packages GetEventShopPackages(const std::string& eventId, bool ingame);
  List<std::string> GetEventIds() const;
  List<Ref<PowerupConfig>> GetEquipableItems() const;
  List<Ref<PowerupConfig>> GetMaterialItems() const;
  List<Ref<PowerupConfig>> GetPurchasableItems() const;

  /// Ask these before offering a video; the resets do not.
  bool CheckdIdleAdRefreshLimit() const;
  bool CheckdEventAdRefreshLimit(const std::string& eventId) const;
  /// For a video, or else for gems.
  void StartResetIdlePackageBuyLimit(bool ad, Action<> callback);
  void StartResetEventPackageBuyLimit(const std::string& eventId, bool ad, Action<> callback);

  // Rotation.

  Packages GetDailyPackages();
  Packages GetFeaturedPackages();
  Packages RotateNewDailyPackages();
  Packages RotateNewFeaturedPackages();
  bool CheckdDailyAdRefreshLimit() const;
  void StartRefreshDailyPackage(bool ad);

  /// -1 for a section that has not been loaded, and infinity for one with nothing to renew.
  double FeaturedPackageNextRefreshTime() const { return NextTimeOf(kFeaturedPackageNextRefreshTime); }
  double DailyPackageNextRefreshTime() const { return NextTimeOf(kDailyPackageNextRefreshTime); }
  double IdlePackageNextResetTime() const { return NextTimeOf(kIdlePackageNextResetTime); }
  double EventPackageNextResetTime(const std::string& eventId) const {
    return NextTimeOf(kEventPackageNextResetTimeFormat + eventId);
  }
  void UpdateRefreshTime(double refreshTime, const std::string& timeKey);

  // Purchase.

  void BuyPackage(Package package, PurchaseCallback rewardCallback);
  bool BuyPackage(Package package, List<GameReward>& rewards);
  /// Buys and shows the outcome; `callback` runs when the player closes it.
  void PurchasePackage(Package config, Action<> callback, Action<const std::string&> failCallback = nullptr);
  /// Merges rewards of the same kind.
  static List<GameReward> GroupRewards(const List<GameReward>& rewards);

 protected:
  void SingletonInitialize() override;
  void OnApplicationPause(bool paused) override;

 private:
  void BuildItemUseableLookup();
  const char* ReasonUnavailable(const ShopPackageConfig& config, bool checkLimit);
  bool PassesCharacterLock(const std::string& lock);
  bool PassesShopRecordLock(const std::string& lock);
  bool HoldsFreePackage(const Packages& packages);
  /// The rows that are `availableInShop`, pass `test` and are available.
  Packages OnOffer(bool checkLimit, const std::function<bool(const ShopPackageConfig&)>& test);

  Packages TokenPackages(CurrencyType token, bool ingame);
  /// Runs `reward` after a video, and loads the next one.
  void OfferRefreshVideo(const char* analyticsEvent, Action<> reward);
  /// Tells the player if they have too few.
  bool TrySpendGems(int cost);

  double NextTimeOf(const std::string& timeKey) const { return packageRefreshTimeDict_.Get(timeKey, -1); }
  Packages VerifyExistingDailyPackages(Packages packages);
  Packages VerifyExistingFeaturedRotatePackages(Packages packages);
  /// What a featured rotation may choose from.
  Packages FeaturedRotationCandidates();
  /// What a daily rotation may choose from.
  Packages DailyRotationCandidates();
  void RestartRefreshRoutine();
  Routine CheckRefreshPackage();
  void RenewSection(const std::string& timeKey);

  /// Answers the reason for a refusal, or none.
  const char* PayAndGrant(const Package& package, List<GameReward>& rewards);
  void ShowPurchase(const Package& config, const List<GameReward>& rewards, Action<> callback);

  ExpressionEvaluator shopRecordLockParser_;
  ExpressionEvaluator characterLockParser_;
  Map<std::string, List<std::string>> itemUseableLookup_;
  Set<std::string> gachaNotAvailableCacheHash_;
  Map<std::string, double> packageRefreshTimeDict_;
};

}  // namespace tide
