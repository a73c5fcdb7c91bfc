// What the main menu offers each time it returns to its main view: the featured packages once a game day, the
// login rewards and the notice that the game has no more stages yet.

#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/daily_reward_manager.h"
#include "game/meta/events/game_event_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "game/ui/menus/rewards/daily_reward_panel.h"
#include "game/ui/menus/shop/featured_package_popup.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;

constexpr const char* kEventDailyRewardFeature = "EventDailyReward";

PlayerSaveManager& Player() { return *PlayerSaveManager::Instance(); }
UIPanelManager& Panels() { return *UIPanelManager::Instance(); }

/// 0 for the packages that stay, 1 for those that rotate.
int GroupOf(const ShopPackageConfig& package) { return package.rotateInterval == -1 ? 0 : 1; }

/// Today's place in a track whose counter has just counted today's claim.
int TodayIndex(int claims, int cycle) { return cycle == 0 ? claims - 1 : (cycle + claims - 1) % cycle; }

}  // namespace

// Chains the offers: the featured packages come first, and the login rewards and the stage notice
// start from their callback. Nothing is offered until the tutorial is passed.
void MainMenuControl::HandleMainMenuPopup() {
  if (!Player().TutorialPassed()) return;
  CheckPopupFeaturePackages({this, [this] {
                               // A second return to the main view may find the earlier routine
                               // still waiting for a panel. Stopping it keeps two of them from
                               // running side by side.
                               mainMenuPopupRoutine_.Stop();
                               mainMenuPopupRoutine_ = StartRoutine(MainMenuPopupRoutine());
                             }});
}

// Catches up on what HandleMainMenuPopup skipped while the tutorial was running, provided the menu
// is on its main view.
void MainMenuControl::HandleOnTutorialEnded() {
  if (currentMode_ == MainMenu) HandleMainMenuPopup();
}

void MainMenuControl::CheckPopupFeaturePackages(Action<> callback) {
  const double now = DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  const double next = Player().FeaturePackageNextPopupTime();
  // A negative time sets no limit, so the offer is shown at once. With a next time of 1000, a call
  // at 999 goes straight to the callback and one at 1000 shows the packages.
  if (next >= 0 && now < next) {
    callback.SafeInvoke();
    return;
  }
  // Noted before the packages are read, so a day without any counts as offered too.
  Player().SetFeaturePackagePopupTime(now);
  ShowAllFeatruedPackages(callback);
}

void MainMenuControl::ShowAllFeatruedPackages(Action<> callback) {
  SetCurrentMode(Featured);
  List<Ref<ShopPackageConfig>> packages = ShopManager::Instance()->GetFeaturedPackages();
  if (packages.empty()) {
    callback.SafeInvoke();
    return;
  }
  // After a purchase the list is read afresh and shown again with the same callback, so what
  // follows the offer still waits until the player leaves it or no package remains.
  const Action<> onPurchased{this, [this, callback] {
                               ShowAllFeatruedPackages(callback);
                               ReloadFeaturedPackage();
                             }};
  const Action<> onEnd{this, [this, callback] {
                         // The mode goes back first; set after the callback, it would overwrite a
                         // mode chosen there.
                         SetCurrentMode(MainMenu);
                         callback.SafeInvoke();
                       }};
  ShowFeaturedPopup(std::move(packages), onPurchased, onEnd);
}

void MainMenuControl::ShowFeatruedPackages(int groupId) {
  ShowFeatruedPackages(groupId, {this, [this] { SetCurrentMode(MainMenu); }});
}

void MainMenuControl::ShowFeatruedPackages(int groupId, Action<> onEnd) {
  SetCurrentMode(Featured);
  List<Ref<ShopPackageConfig>> packages = ShopManager::Instance()->GetFeaturedPackages().Where(
      [groupId](const Ref<ShopPackageConfig>& package) { return (groupId == 0) == (GroupOf(*package) == 0); });
  if (packages.empty()) {
    onEnd.SafeInvoke();
    return;
  }
  const Action<> onPurchased{this, [this, groupId, onEnd] {
                               ShowFeatruedPackages(groupId, onEnd);
                               ReloadFeaturedPackage();
                             }};
  ShowFeaturedPopup(std::move(packages), onPurchased, onEnd);
}

void MainMenuControl::ShowFeaturedPopup(List<Ref<ShopPackageConfig>> packages, Action<> onPurchased, Action<> onEnd) {
  // The back key hides the popup without closing it, so its end hangs on the hiding too; once, either way.
  const auto ended = MakeRef<bool>(false);
  // A purchase hides the popup too, but the offer goes on: once the purchase is settled the list is shown again,
  // and that popup's end is the offer's.
  // A purchase that fails, as for want of gems, ends the offer once its message is read: the gifts still follow.
  const Action<Ref<ShopPackageConfig>> purchase{
      this, [this, onPurchased, onEnd, ended](Ref<ShopPackageConfig> package) {
        *ended = true;
        const Action<const std::string&> failed{this, [package, onEnd](const std::string& reason) {
                                                  const Handle<MessagePopup> message =
                                                      PopupManager::Instance()->ShowPurchaseFailMsgPopup(
                                                          package, reason, nullptr);
                                                  UIPanelManager::Instance()->MoveToTop("CurrencyInfoPanel");
                                                  if (message) {
                                                    message->OnPopupHide(onEnd);
                                                  } else {
                                                    // No message means no hiding to wait for, so the end
                                                    // is run directly; otherwise the chain of offers
                                                    // would stop here.
                                                    onEnd.SafeInvoke();
                                                  }
                                                }};
        ShopManager::Instance()->PurchasePackage(package, onPurchased, failed);
      }};
  const Action<> endOnce{this, [ended, onEnd] {
                           // The exchange reads the flag and sets it in one step: the first call
                           // finds false and goes on, a later one finds true and returns. The
                           // purchase sets the flag itself, which turns the hiding it causes into
                           // a call without effect.
                           if (std::exchange(*ended, true)) return;
                           onEnd.SafeInvoke();
                         }};
  const Handle<MessagePopup> popup = PopupManager::Instance()->ShowFeaturedPackages(packages, 0, purchase, endOnce);
  if (!popup) {
    endOnce.SafeInvoke();
    return;
  }
  // Kept on the popup's info, where HandleOnFeaturePackageReloaded can take it off again before it
  // refills the popup.
  popup->popupInfo->onPopupHide = endOnce;
}

void MainMenuControl::HandleOnFeaturePackageReloaded(ShopManager&, const ShopManager::ShopPackageEventArgs&) {
  // While no rotating package is on offer, each reading rotates again and announces it: that reload is this one.
  if (reloadingFeaturedPackages_) return;
  // The guard clears the flag on every way out, including the early return when no popup is open.
  // It lives until the packages have been read again at the end, which is the reading that could
  // announce another reload.
  reloadingFeaturedPackages_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{reloadingFeaturedPackages_};
  // The main view is refreshed even when no popup is open to be refilled.
  ReloadFeaturedPackage();
  const Handle<FeaturedPackagePopup> open = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
  if (!open) return;
  // The package on show, which paging may have moved away from the one the popup opened on.
  const Ref<ShopPackageConfig> shown = open->CurrentPackage();
  // The popup is reopened with the group of the package on show; with none on show, the packages
  // that stay are used.
  const int group = shown ? GroupOf(*shown) : 0;
  // Its end must not run for a popup that is only being refilled; the refilled one leads on to it, so that the
  // day's gifts still follow the day's offer.
  Action<> end = std::exchange(open->popupInfo->onPopupHide, nullptr);
  if (!end) end = {this, [this] { SetCurrentMode(MainMenu); }};
  PopupManager::Instance()->HidePopup(open);
  // The end taken over still carries its own once-only flag, and the new popup wraps it in a
  // second one. The original follow-up therefore runs when the refilled popup is left.
  ShowFeatruedPackages(group, end);
}

void MainMenuControl::ReloadFeaturedPackage() {
  if (const Handle<MainOptionPanel> options = Panels().GetPanel<MainOptionPanel>()) options->ReloadFeaturedPackage();
}

Routine MainMenuControl::MainMenuPopupRoutine() {
  // Read once for the whole routine, so the event reward is judged by the time the routine began,
  // however long the first panel stays open.
  const double now = DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  const DailyRewardManager& rewards = *DailyRewardManager::Instance();
  if (now >= rewards.GetDailyRewardNextRefreshTime(DailyRewardManager::DEFAULT_DAILY)) {
    // The wait below polls once a frame and relies on the panel already showing when SwitchOption
    // returns. If it is not, the routine moves straight on to the event reward.
    SwitchOption(DailyReward, DailyRewardManager::DEFAULT_DAILY);
    while (Panels().IsPanelShowing<DailyRewardPanel>()) co_await WaitFrames(1);
  }

  // Asked only after the first panel is gone, so it names the event running by then.
  const std::string eventId = GameEventManager::Instance()->currentEventId();
  if (!eventId.empty() && GameEventManager::Instance()->IsFeatureAvailable(eventId, kEventDailyRewardFeature) &&
      now >= rewards.GetDailyRewardNextRefreshTime(eventId)) {
    SwitchOption(DailyReward, eventId);
    while (Panels().IsPanelShowing<EventDailyRewardPanel>()) co_await WaitFrames(1);
  }

  PlayerSaveData& profile = *Player().playerSave();
  // `lastVictoryStage` is a win not yet announced and `lastStagePlayedRecord` the last one that
  // was. An empty or already announced win needs no notice.
  if (profile.lastVictoryStage.empty() || profile.lastVictoryStage == profile.lastStagePlayedRecord) co_return;
  const auto& stages = GameConfigManager::Instance()->stageConfig.GetDict();
  const Ref<StageConfig> won = stages.Get(profile.lastVictoryStage);
  if (!won || !won->IsLastStage()) co_return;
  if (!profile.lastStagePlayedRecord.empty()) {
    const Ref<StageConfig> before = stages.Get(profile.lastStagePlayedRecord);
    // Only a stage further on earns a new notice: after one for order 20, a win at 20 or 15 stays
    // quiet and one at 21 is announced. If the recorded stage is no longer in the config, the
    // notice is shown.
    if (before && before->stageOrder >= won->stageOrder) co_return;
  }
  // Moves the win into the record and empties its old place, so the next return to the main view
  // stops at the first check. This is saved before the popup opens, so the notice does not depend
  // on how the popup is left.
  profile.lastStagePlayedRecord = std::exchange(profile.lastVictoryStage, "");
  Player().Save(false);
  PopupManager::Instance()->ShowPopup<UIPopup>("WaitForUpdatePopup");
}

// Login rewards.

void MainMenuControl::ShowDailyReward() { ShowDailyRewardPanel(DailyRewardManager::DEFAULT_DAILY, false); }

void MainMenuControl::ShowEventDailyReward(const std::string& dailyRewardType) {
  ShowDailyRewardPanel(dailyRewardType, true);
}

// Serves both login tracks. The claim is made here, before the panel opens; the panel's callback
// only presents what was already claimed.
void MainMenuControl::ShowDailyRewardPanel(const std::string& type, bool isEvent) {
  DailyRewardManager& manager = *DailyRewardManager::Instance();
  const int cycle = manager.GetDailyRewardRepeatCycleDay(type);
  bool isGacha = false;
  const List<GameReward> rewards = manager.TryClaimDailyReward(type, isGacha);
  if (isEvent && cycle <= 0) {
    Log::Error("No daily reward found for: " + type);
    return;
  }
  // Has to follow the claim, which moves the counter. In a cycle of 7, counter 1 gives (7 + 1 - 1)
  // % 7 = 0, counter 7 gives 6 and counter 8 starts again at 0. A cycle of 0, possible only for
  // the default track at this point, does not wrap: counter 8 gives 7.
  const int today = TodayIndex(manager.GetDailyRewardData(type).idx, cycle);
  // The panel answers after this method has returned, so the callback holds its own copies of the
  // rewards and the flag.
  const Action<> claimed{this, [this, rewards, isGacha] { OnDailyRewardClaimed(rewards, isGacha); }};
  if (isEvent) {
    const Handle<EventDailyRewardPanel> panel = Panels().GetPanel<EventDailyRewardPanel>();
    if (!panel) return;
    // With nothing claimed the panel still opens; the flag tells it whether there is a reward to
    // collect.
    panel->SetupDailyRewardData(manager.GetDailyRewardInfos(type), today, !rewards.empty(), claimed);
    Panels().ShowPanel(panel);
    Log::Info("SetupEventDailyRewardData");
    return;
  }
  const Handle<DailyRewardPanel> panel = Panels().GetPanel<DailyRewardPanel>();
  if (!panel) return;
  // The bonus for watching an ad belongs to the default track alone; the event panel gets no such
  // data.
  panel->SetupDailyADRewardData(manager.GetDailyAdRewardInfo(), Player().playerSave()->dailyAdRewardClaimed);
  panel->SetupDailyRewardData(manager.GetDailyRewardInfos(type), today, !rewards.empty(), claimed);
  Panels().ShowPanel(panel);
  Log::Info("SetupDailyRewardData");
}

// Presents the claimed rewards: as a draw if the claim was flagged as one, otherwise in a plain
// reward popup. An empty list shows nothing.
void MainMenuControl::OnDailyRewardClaimed(const List<GameReward>& rewards, bool isGacha) {
  if (rewards.empty()) return;
  if (isGacha) return ShowGachaRewards(rewards);
  PopupManager::Instance()->ShowGameRewardPopup("msgpopup_daily_reward_title", "msgpopup_daily_reward", rewards,
                                                {{{nullptr, [] {}}, "OK", nullptr, MessagePopupInfo::kMainButton}},
                                                true);
}

void MainMenuControl::ShowGachaRewards(List<GameReward> rewards) {
  // The currency bar is hidden for the length of the draw and comes back through the last
  // callback, so that callback has to stay in place whenever the arguments change.
  Panels().HidePanel("CurrencyInfoPanel");
  PopupManager::Instance()->ShowGachaRewardPopup(
      std::move(rewards), nullptr, false, nullptr,
      {this, [] { UIPanelManager::Instance()->ShowPanel("CurrencyInfoPanel"); }});
}

void MainMenuControl::HandleOnDailyRewardPanelResponded(UIPanel&, const UIEventArgs&) {
  // Once today's bonus is marked as claimed, a further tap starts no ad and logs nothing.
  if (Player().playerSave()->dailyAdRewardClaimed) return;
  OstrelUtils::LogEvent("Rewarded Video Daily Reward Bonus");
  // The reward is granted whatever has become of the panel meanwhile.
  const Action<> reward{
      this, [this] {
        if (const Handle<DailyRewardPanel> panel = Panels().GetPanel<DailyRewardPanel>()) {
          panel->PlayClaimADRewardAnimation(nullptr);
        }
        // An empty optional means no bonus was granted: the draw is skipped, but the next ad is
        // still loaded.
        if (std::optional<List<GameReward>> bonus = DailyRewardManager::Instance()->ClaimDailyAdReward()) {
          ShowGachaRewards(std::move(*bonus));
        }
        OstrelMediationManager::Instance()->ReloadAd(false);
      }};
  // Nothing is claimed up to this point; the bonus depends on the ad flow calling `reward`.
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::DAILY_REWARD, reward);
}

}  // namespace tide
