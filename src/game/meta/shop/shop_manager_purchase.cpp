/*
 * Sells shop packages: a request is checked, paid for, granted, reported to the caller and then
 * saved. Both BuyPackage overloads share PayAndGrant for the checks and payment and FinishPurchase
 * for the save and the log entry, while PurchasePackage adds popups on top of the callback
 * overload. A draw popup can lead back into PurchasePackage, so each draw of a chain goes through
 * the same checks. GroupRewards stands apart and only merges a reward list.
 */
#include "engine/render/sprite.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/meta/shop/draw_packages.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

// Runs only after PayAndGrant has succeeded, so a refusal causes neither this save nor this event.
void FinishPurchase(const ShopPackageConfig& package) {
  PlayerSaveManager::Instance()->Save();
  OstrelUtils::LogEvent("Purchase package", {{"Packege id", package.id}});
}

bool IsShownAsDraw(const ShopPackageConfig& package) {
  return package.featured || package.bundle || package.type == CurrencyType::CharacterPoint ||
         package.type == CurrencyType::Gacha;
}

}  // namespace

// Returns null on success and the reason otherwise. All the checks come before SpendCost, so a
// refused package costs nothing and leaves `rewards` untouched.
const char* ShopManager::PayAndGrant(const Package& package, List<GameReward>& rewards) {
  if (!package) return kPackageNull;
  OstrelUtils::LogEvent("Purchase package on click", {{"package id", package->id}});
  if (!CheckPurchaseLimit(*package) || IsEmptyDraw(*package)) return kLimitedPackage;

  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const Currency price{package->costType, ToInt(package->cost)};
  if (!profile.CheckCost(price)) return kNotEnoughCurrency;
  profile.SpendCost(price);
  rewards = profile.AddPackage(*package, true);
  return nullptr;
}

void ShopManager::BuyPackage(Package package, PurchaseCallback rewardCallback) {
  List<GameReward> rewards;
  const char* refusal = PayAndGrant(package, rewards);
  // The last argument is the package id on success and the reason on refusal. The callback runs
  // before the save, so what it changes in the profile is saved along with the purchase.
  rewardCallback.SafeInvoke(!refusal, rewards, refusal ? refusal : package->id);
  if (!refusal) FinishPurchase(*package);
}

bool ShopManager::BuyPackage(Package package, List<GameReward>& rewards) {
  // PayAndGrant does not write the list on refusal, so entries from an earlier call would
  // otherwise survive.
  rewards.clear();
  if (PayAndGrant(package, rewards)) return false;
  FinishPurchase(*package);
  return true;
}

void ShopManager::PurchasePackage(Package config, Action<> callback, Action<const std::string&> failCallback) {
  const auto showOutcome = [=, this](bool succeeded, const List<GameReward>& rewards, const std::string& msg) {
    if (succeeded) return ShowPurchase(config, rewards, callback);
    // A failCallback replaces the popup altogether, and `callback` is then not run.
    if (failCallback) return failCallback(msg);
    PopupManager::Instance()->ShowPurchaseFailMsgPopup(config, msg, callback);
    UIPanelManager::Instance()->MoveToTop("CurrencyInfoPanel");
  };
  BuyPackage(config, {this, showOutcome});
}

void ShopManager::ShowPurchase(const Package& config, const List<GameReward>& rewards, Action<> callback) {
  PopupManager& popups = *PopupManager::Instance();
  if (!IsShownAsDraw(*config)) {
    LocalizationManager& texts = *LocalizationManager::Instance();
    popups.ShowMessagePopup("msgpopup_bought_package_title",
                            texts.Format("msgpopup_bought_package", texts.Get(config->displayName())),
                            UIResourceManager::Instance()->GetShopItemIcon(config->packageIcon), callback, true);
    return;
  }

  std::string report = "Gacha result:" + config->id + "\n";
  for (const GameReward& reward : rewards) {
    report += fmt::format("{}: {}\n", reward.currency.currencyType, reward.currency.value);
  }
  Log::Info(report);
  // A package whose successor is not in the table is followed by itself, so the same draw can be
  // repeated.
  const Package next = GameConfigManager::Instance()->shopPackageConfig.GetDict().Get(config->nextPackage, config);
  popups.ShowGachaRewardPopup(rewards, config, CheckPurchaseLimit(*next),
                              {this, [this, next, callback] { PurchasePackage(next, callback); }},
                              {nullptr, [callback] { callback.SafeInvoke(); }});
}

// Merges rewards by currency, or by item with new copies kept apart. Coins of 50 and 70 without an
// item id become one entry of 120, while a new and a known copy of one item stay two entries.
List<GameReward> ShopManager::GroupRewards(const List<GameReward>& rewards) {
  Map<std::string, GameReward> groups;
  for (const GameReward& reward : rewards) {
    const bool plain = reward.itemId.empty();
    const std::string key =
        plain ? GetName(reward.currency.currencyType) : reward.itemId + (reward.isNew ? "_new" : "");
    if (GameReward* group = groups.Find(key)) {
      group->currency.value = SaturatedSum(group->currency.value, reward.currency.value);
      if (!plain) group->itemValue = SaturatedSum(group->itemValue, reward.itemValue);
    } else {
      groups[key] = plain ? GameReward(reward.currency) : reward;
      groups[key].firstTime = false;
    }
  }
  return groups.Values();
}

}  // namespace tide
