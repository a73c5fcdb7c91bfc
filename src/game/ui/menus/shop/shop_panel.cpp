/*
 * Runs the shop screen: tabs choose a page, the package pages show lists from ShopManager, and the
 * item pages share one grid. SwitchPage sets currentPage, and ReloadPackage refills whichever
 * package list that page shows, so it also serves as the callback after purchases and resets. A
 * clicked package goes to a purchase popup or, when it costs no currency, to a rewarded video,
 * while adPackage remembers it until the reward is confirmed. ShowContent starts the countdown and
 * RemoveListener stops it. What AddListener subscribes, RemoveListener must drop.
 */
#include "game/ui/menus/shop/shop_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/extensions.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/missions/event_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/layout/scroll_snapping.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/items/item_info_view.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/shop/featured_package_cell.h"
#include "game/ui/menus/shop/shop_item_cell.h"
#include "game/ui/menus/shop/shop_package_cell.h"

namespace tide {

namespace {

using Page = ShopPanel::MenuPageEnum;
using Buttons = MessagePopupInfo::Buttons;

constexpr int kVideoButton = 1;
constexpr int kGemButton = 0;

// Seconds on the device clock, on the same scale as the shop's refresh times and
// ToSecondsSinceEpoch, so they can be subtracted from each other.
double Now() { return DeviceTimeManager::Instance()->deviceTimeUnsync(); }

/// What is left until `time`. A section with nothing due (-1) or nothing to renew (infinity) shows 00:00:00.
double SecondsUntil(double time) {
  // With 1000 due at 940.5 this is 59.5. Infinity minus now stays infinite, which the isfinite
  // test turns into 0 before the value can reach the formatter.
  const double left = time - Now();
  return std::isfinite(left) && left > 0 ? left : 0;
}

void SetCountdown(const Handle<Text>& text, double time) {
  if (text) text->SetText(StringFormat::TimeFormatHourMinSec(SecondsUntil(time)));
}

// The three pages with a package list of their own. SwitchPage treats the others as item pages,
// which share shopItemCellContainer.
bool IsPackagePage(Page page) { return page == Page::FEATURED || page == Page::IDLE || page == Page::EVENT; }

void SetCanvas(const Handle<Canvas>& canvas, bool enabled) {
  if (canvas) canvas->SetEnabled(enabled);
}

// Tells which packages bought with a video present their rewards in the draw popup; the others get
// a plain message with the package's name and icon.
bool OpensAsDraw(const ShopPackageConfig& package) {
  return package.featured || package.bundle || package.type == CurrencyType::CharacterPoint ||
         package.type == CurrencyType::Gacha;
}

/// The dialog of a renewal: a video first where one is left, then gems.
void OfferRenewal(const std::string& title, const std::string& message, bool videoLeft, Action<> byVideo, int gemCost,
                  Action<> byGems) {
  Buttons buttons;
  // Once the videos are used up the dialog offers gems alone.
  if (videoLeft) buttons.Add({byVideo, "watch_ad", nullptr, kVideoButton});
  // The gem button carries its price as its label: a cost of 50 reads "50" beside the gem icon.
  buttons.Add(
      {byGems, std::to_string(gemCost), UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::Gem), kGemButton});
  PopupManager::Instance()->ShowMessagePopup(title, message, nullptr, std::move(buttons), nullptr, true);
}

}  // namespace

REFLECT(ShopPanel) {
  FIELD(optionCellContainer);
  FIELD(featruedShopItemContent);
  FIELD(featuredPackageCellContainer);
  FIELD(shopPackageCellContainer);
  FIELD(typeText);
  FIELD(typeIconSwitch);
  FIELD(shopItemCellCanvas);
  FIELD(shopItemCellContainer);
  FIELD(itemInfoView);
  FIELD(iconListText);
  FIELD(iconCellContainer);
  FIELD(purchaseButton);
  FIELD(priceText);
  FIELD(currencyIconSwitch);
  FIELD(useText);
  FIELD(useTextDisable);
  FIELD(filterButton);
  FIELD(filterIconSwitch);
  FIELD(allCharIconSprite);
  FIELD(shopPackageOptions);
  FIELD(dailyRefreshButton);
  FIELD(dailyRefreshTimerText);
  FIELD(newDaily);
  FIELD(idleShopItemContent);
  FIELD(idlePackageCellContainer);
  FIELD(idlePackageOptions);
  FIELD(idleRefreshButton);
  FIELD(idleRefreshTimerText);
  FIELD(eventShopItemContent);
  FIELD(eventPackageCellContainer);
  FIELD(eventPackageOptions);
  FIELD(eventRefreshButton);
  FIELD(eventRefreshTimerText);
  FIELD(eventEndTimerText);
  FIELD(idleTokenBalance);
  FIELD(eventTokenBalance);
  FIELD(inGameMode);
  FIELD(currentEventId).RefersTo("EventConfig");
  METHOD(GachaPanel_OnClickDraw);
}

// The marker component's enabled state is itself the flag, so nothing else stores it. A panel
// without the marker reads as unmarked, and setting it then does nothing.
bool ShopPanel::MarkNewDailyItem() const { return newDaily && newDaily->enabled(); }

void ShopPanel::SetMarkNewDailyItem(bool marked) {
  if (newDaily) newDaily->SetEnabled(marked);
}

void ShopPanel::ShowContent() {
  if (optionCellContainer) {
    // The tab row is rebuilt before it is told the current page, so the mark lands on the new
    // cells.
    optionCellContainer->ReloadCell();
    optionCellContainer->OnCellSelected(static_cast<int>(currentPage));
  }
  ReloadPackage();
  Super::ShowContent();
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // Read before the next line drops the flag; the other way round the marker would have nothing
  // left to show.
  SetMarkNewDailyItem(profile.HasNewDailyPackages());
  profile.RemoveNewDailyPackagesFlag();
  if (shopPackageOptions) shopPackageOptions->ReloadSelectMap();
  // Fills the timers at once, as the countdown writes its first text only after its opening wait.
  SetTimerText();
  // One countdown, however often the shop is shown.
  countdown_.Stop();
  // Out of an active hierarchy no routine is started, and the timers keep the text set above.
  if (object()->activeInHierarchy()) countdown_ = StartRoutine(CountDown());
  OstrelUtils::LogEvent("Enter Shop");
}

// Waits out the fraction of the daily timer first: with 3723.6 s left it sleeps 0.6 s, so that
// later ticks fall on whole seconds of that timer. The idle and event timers are redrawn on the
// same ticks. The loop has no end of its own and runs until countdown_ is stopped.
Routine ShopPanel::CountDown() {
  const double left = SecondsUntil(ShopManager::Instance()->DailyPackageNextRefreshTime());
  co_await WaitRealSeconds(left - std::floor(left));
  while (true) {
    SetTimerText();
    co_await WaitRealSeconds(1);
  }
}

void ShopPanel::SetTimerText() {
  const ShopManager& shop = *ShopManager::Instance();
  SetCountdown(dailyRefreshTimerText, shop.DailyPackageNextRefreshTime());
  SetCountdown(idleRefreshTimerText, shop.IdlePackageNextResetTime());
  // Looked up on each tick, so a change of currentEventId shows up with the next one.
  const Ref<EventConfig> event = GameConfigManager::Instance()->eventConfig.GetDict().Get(currentEventId);
  // Without its event the event page has no countdowns to show, and nothing to reset.
  if (!event) {
    if (eventRefreshTimerText) eventRefreshTimerText->SetText("");
    if (eventEndTimerText) eventEndTimerText->SetText("");
    if (eventRefreshButton) eventRefreshButton->object()->SetActive(false);
    return;
  }
  SetCountdown(eventRefreshTimerText, shop.EventPackageNextResetTime(currentEventId));
  if (eventEndTimerText) {
    // The end is given in whole days: 200000 s left give 200000 / 86400 = 2, and the last 86399 s
    // give 0. An event already over is held at 0 instead of going negative. The number goes in as
    // a parameter of the localized text.
    const double left = ToSecondsSinceEpoch(event->endDate) - Now();
    eventEndTimerText->SetParameters({static_cast<int>(std::trunc(std::max(0.0, left))) / 86400});
  }
}

// Each subscription here needs its counterpart in RemoveListener, or showing the shop again would
// handle a click twice. The widgets are optional, hence the test before each.
void ShopPanel::AddListener() {
  Super::AddListener();
  if (optionCellContainer) optionCellContainer->CellButtonClicked.Add(this, &ShopPanel::OnTabClicked);
  for (const Handle<ShopPackageCellContainer>& list :
       {shopPackageCellContainer, idlePackageCellContainer, eventPackageCellContainer}) {
    if (list) list->OnClickPackage.Add(this, &ShopPanel::HandleOnClickPackageCell);
  }
  if (featuredPackageCellContainer) {
    featuredPackageCellContainer->OnClickPackage.Add(this, &ShopPanel::HandleOnClickPackageCell);
  }
  if (shopItemCellContainer) shopItemCellContainer->CellButtonClicked.Add(this, &ShopPanel::OnItemCellClicked);
  if (purchaseButton) purchaseButton->onClick.Add(this, &ShopPanel::OnPurchaseClicked);
  if (filterButton) filterButton->onClick.Add(this, &ShopPanel::OnFilterClicked);
  if (dailyRefreshButton) dailyRefreshButton->onClick.Add(this, &ShopPanel::OnDailyRefreshClicked);
  if (idleRefreshButton) idleRefreshButton->onClick.Add(this, &ShopPanel::OnIdleRefreshClicked);
  if (eventRefreshButton) eventRefreshButton->onClick.Add(this, &ShopPanel::OnEventRefreshClicked);
  ShopManager::Instance()->onPackageReloaded.Add(this, &ShopPanel::OnPackageReloaded);
  const PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // Sets the amount together with the currency type once; the change handlers below then pass the
  // new amount alone.
  if (idleTokenBalance) idleTokenBalance->SetCurrency(profile.IdleToken(), CurrencyType::IdleToken);
  if (eventTokenBalance) eventTokenBalance->SetCurrency(profile.EventToken(), CurrencyType::EventToken);
  ListenToTokens(true);
}

// Adds or removes both token handlers through the same calls, so the property names and handlers
// cannot drift apart between the two.
void ShopPanel::ListenToTokens(bool listen) {
  // RemoveListener comes here too, possibly when one of these singletons is already gone; there is
  // then nothing to unsubscribe from.
  if (!PropertyChangingNotifier::Exists() || !PlayerSaveManager::Exists()) return;
  PropertyChangingNotifier& notifier = *PropertyChangingNotifier::Instance();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  notifier.ListenToProperty<int>(profile, "IdleToken", {this, &ShopPanel::OnIdleTokenChanging}, listen);
  notifier.ListenToProperty<int>(profile, "EventToken", {this, &ShopPanel::OnEventTokenChanging}, listen);
}

void ShopPanel::OnIdleTokenChanging(Object&, const PropertyChangingExtendedEventArgs<int>& change) {
  // The amount comes from the change itself and is not read back from the save.
  if (idleTokenBalance) idleTokenBalance->SetCurrency(change.newValue);
}

void ShopPanel::OnEventTokenChanging(Object&, const PropertyChangingExtendedEventArgs<int>& change) {
  if (eventTokenBalance) eventTokenBalance->SetCurrency(change.newValue);
}

void ShopPanel::RemoveListener() {
  // The countdowns tick only while the shop is shown.
  countdown_.Stop();
  if (optionCellContainer) optionCellContainer->CellButtonClicked.RemoveAll(this);
  // RemoveAll(this) drops this panel's handlers and leaves those of other listeners on the same
  // lists.
  for (const Handle<ShopPackageCellContainer>& list :
       {shopPackageCellContainer, idlePackageCellContainer, eventPackageCellContainer}) {
    if (list) list->OnClickPackage.RemoveAll(this);
  }
  if (featuredPackageCellContainer) featuredPackageCellContainer->OnClickPackage.RemoveAll(this);
  if (shopItemCellContainer) shopItemCellContainer->CellButtonClicked.RemoveAll(this);
  for (const Handle<Button>& button :
       {purchaseButton, filterButton, dailyRefreshButton, idleRefreshButton, eventRefreshButton}) {
    if (button) button->onClick.RemoveAll(this);
  }
  // Tested for existence because the panel may be taken down after the manager.
  if (ShopManager::Exists()) ShopManager::Instance()->onPackageReloaded.RemoveAll(this);
  ListenToTokens(false);
  Super::RemoveListener();
}

// Refills the list of the current page alone; the other package pages are refilled when SwitchPage
// opens them.
void ShopPanel::OnPackageReloaded() { ReloadPackage(); }

void ShopPanel::OnTabClicked(int idx, int /*btnIdx*/) {
  // The range check relies on PURCHASED being the last page. A click on the open tab is ignored,
  // since switching again would reset the filter and empty the grid.
  if (idx < 0 || idx > static_cast<int>(Page::PURCHASED) || idx == static_cast<int>(currentPage)) return;
  SwitchPage(static_cast<Page>(idx));
}

void ShopPanel::SwitchPage(MenuPageEnum page) {
  if (typeIconSwitch) typeIconSwitch->Switch(static_cast<int>(page));
  // Must be set before ReloadPackage below, which picks its list by currentPage.
  currentPage = page;
  if (IsPackagePage(page)) {
    // At most one of the three canvases ends up enabled, as each is compared with the same page.
    SetCanvas(featruedShopItemContent, page == Page::FEATURED);
    SetCanvas(idleShopItemContent, page == Page::IDLE);
    SetCanvas(eventShopItemContent, page == Page::EVENT);
    if (page == Page::EVENT && eventPackageOptions) eventPackageOptions->ReloadSelectMap();
    if (page == Page::IDLE && idlePackageOptions) idlePackageOptions->ReloadSelectMap();
    SetCanvas(shopItemCellCanvas, false);
    // The item chosen on an item page has no meaning on a package page.
    selectedPowerupConfig = nullptr;
    ReloadPackage();
    return;
  }
  for (const Handle<Canvas>& canvas : {featruedShopItemContent, idleShopItemContent, eventShopItemContent}) {
    SetCanvas(canvas, false);
  }
  SetCanvas(shopItemCellCanvas, true);
  if (shopItemCellContainer) {
    // Both lists are dropped, whichever page comes next: the grid looks in the owned list first,
    // so entries left from the purchased page would hide the items on sale. Dropping them also
    // clears the grid's selection.
    shopItemCellContainer->SetAvailableItems(std::nullopt);
    shopItemCellContainer->SetPurchasedItems(std::nullopt);
    // The grid counts its cells by page type, so it is set before ReloadItem.
    shopItemCellContainer->pageType = page;
  }
  // Every item page opens unfiltered, and the icon goes back to option 0 to match.
  filterData = FilterData{};
  if (filterIconSwitch) filterIconSwitch->Switch(0);
  ReloadItem();
}

// Goes through the tab row and leaves currentPage alone here. A panel without a tab row ignores
// the request.
void ShopPanel::SelectTab(MenuPageEnum page) {
  if (optionCellContainer) optionCellContainer->Select(static_cast<int>(page));
}

// Refills the list of the open page only; on an item page it does nothing. Callbacks may arrive
// after the player has changed tabs, and they then refresh the page that is open by that time.
void ShopPanel::ReloadPackage() {
  ShopManager& shop = *ShopManager::Instance();
  switch (currentPage) {
    case Page::EVENT:
      if (eventPackageCellContainer) {
        // The new rows must be in place before ReloadCell, which sizes and fills the cells from
        // them.
        eventPackageCellContainer->SetAvailableItems(shop.GetEventShopPackages(currentEventId, inGameMode));
        eventPackageCellContainer->ReloadCell();
      }
      break;
    case Page::IDLE:
      if (idlePackageCellContainer) {
        idlePackageCellContainer->SetAvailableItems(shop.GetIdleShopPackages(inGameMode));
        idlePackageCellContainer->ReloadCell();
      }
      break;
    case Page::FEATURED: {
      if (shopPackageCellContainer) {
        shopPackageCellContainer->SetAvailableItems(shop.GetShopPackages(inGameMode));
        shopPackageCellContainer->ReloadCell();
      }
      if (!featuredPackageCellContainer) break;
      featuredPackageCellContainer->SetAvailableItems(inGameMode ? ShopManager::Packages()
                                                                 : shop.GetFeaturedPackages());
      // An empty featured row is hidden as a whole and not reloaded. With packages it is made
      // active before its cells are built.
      const bool empty = featuredPackageCellContainer->availableItems().empty();
      featuredPackageCellContainer->EnableScroll(!empty);
      featuredPackageCellContainer->object()->SetActive(!empty);
      if (!empty) featuredPackageCellContainer->ReloadCell();
      break;
    }
    default: break;
  }
}

// Opens a page and a section from a link such as "Featured/Gem", which selects the FEATURED tab
// and then snaps to option 4. Fewer than two parts do nothing, and parts after the second are
// ignored.
void ShopPanel::ProcessUILink(const std::string& subLink) {
  const List<std::string> parts = Split(subLink, "/");
  if (parts.count() < 2) return;
  const std::string& page = parts[0];
  const std::string& section = parts[1];
  Log::Info("target:{} subLink:{}", page, section);
  static const Map<std::string, Page> kPages = {
      {"Featured", Page::FEATURED}, {"Weapon", Page::EQUIPABLE}, {"Material", Page::MATERIAL},  {"Item", Page::ITEM},
      {"Idle", Page::IDLE},         {"Event", Page::EVENT},      {"Purchased", Page::PURCHASED}};
  // Positions in shopPackageOptions, the featured page's options. Stamina and Resources share one
  // section, so both lead to 3.
  static const Map<std::string, int> kSections = {{"Featured", 0},  {"Daily", 1}, {"Draw", 2}, {"Stamina", 3},
                                                  {"Resources", 3}, {"Gem", 4},   {"Coin", 5}};
  // Page and section are looked up separately: an unknown page still lets a known section snap,
  // and an unknown section still lets the tab change.
  if (const Page* tab = kPages.Find(page)) SelectTab(*tab);
  if (const int* index = kSections.Find(section); index && shopPackageOptions) shopPackageOptions->SnapToOption(*index);
}

// Sends a click one of three ways: a featured package with a price opens the featured popup,
// another one with a price asks for confirmation, and one without a currency starts a rewarded
// video. Nothing is bought before the player confirms there or the video is rewarded.
void ShopPanel::HandleOnClickPackageCell(Ref<ShopPackageConfig> config) {
  if (!config) return;
  const Action<> reload{this, &ShopPanel::ReloadPackage};
  if (config->costType != CurrencyType::None) {
    if (config->featured) {
      // The popup hands back the package it shows, and the purchase uses that one and not the one
      // clicked.
      const Action<Ref<ShopPackageConfig>> purchase{
          this, [reload](Ref<ShopPackageConfig> shown) { ShopManager::Instance()->PurchasePackage(shown, reload); }};
      PopupManager::Instance()->ShowFeaturedPackages({config}, 0, purchase, reload);
      return;
    }
    // Captures the config by its reference, so the package stays alive until the player answers,
    // even if the list is refilled meanwhile.
    const Action<> confirmed{this, [this, config] {
                               ShopManager::Instance()->PurchasePackage(
                                   config, {this, [this] {
                                              // Runs once the purchase is done: the refill updates
                                              // the sold-out marks, and the shop then comes back
                                              // to the front.
                                              ReloadPackage();
                                              UIPanelManager::Instance()->MoveToTop<ShopPanel>();
                                            }});
                             }};
    PopupManager::Instance()->ShowConfirmPurchaseMsg(config, confirmed);
    return;
  }
  // The reward callback carries no argument, so the package is remembered here, before the video
  // starts.
  adPackage = config;
  OstrelUtils::LogEvent("Rewarded Video Buy Package", {{"package id", config->id}});
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::SHOP_LOOTBOX,
                                                           {this, &ShopPanel::OstrelMediationManager_DidConfirmReward},
                                                           false, false);
}

void ShopPanel::OstrelMediationManager_DidConfirmReward() {
  // Takes the package and empties adPackage in one step, so a second confirmation for the same
  // video grants nothing more.
  if (const Ref<ShopPackageConfig> package = std::exchange(adPackage, nullptr)) {
    List<GameReward> rewards;
    // Fills rewards on success. When the purchase is refused no popup appears and the list stays
    // as it is.
    if (ShopManager::Instance()->BuyPackage(package, rewards)) {
      ReloadPackage();
      if (OpensAsDraw(*package)) {
        // The currency panel makes way for the draw popup, and the last callback below brings it
        // back.
        UIPanelManager::Instance()->HidePanel<CurrencyInfoPanel>();
        // The purchase limit is asked again after buying, so the popup learns whether another draw
        // is still allowed. With a limit of one it gets false here.
        PopupManager::Instance()->ShowGachaRewardPopup(
            rewards, package, ShopManager::Instance()->CheckPurchaseLimit(*package),
            {this, &ShopPanel::GachaPanel_OnClickDraw},
            {this, [] { UIPanelManager::Instance()->ShowPanel<CurrencyInfoPanel>(); }});
      } else {
        LocalizationManager& texts = *LocalizationManager::Instance();
        PopupManager::Instance()->ShowMessagePopup(
            "msgpopup_bought_package_title", texts.Format("msgpopup_bought_package", texts.Get(package->displayName())),
            UIResourceManager::Instance()->GetShopItemIcon(package->packageIcon));
      }
    }
  }
  // Runs whether or not a package was granted, so that another video can be loaded.
  if (const auto ads = OstrelMediationManager::Instance()) ads->ReloadAd(false);
}

// A repeated draw takes the same way as a click on the cell, so it needs its own confirmation or
// video. An id that yields no config is dropped there.
void ShopPanel::GachaPanel_OnClickDraw(const std::string& packageConfigId) {
  HandleOnClickPackageCell(GameConfigManager::Instance()->shopPackageConfig[packageConfigId]);
}

void ShopPanel::OnDailyRefreshClicked() {
  // Builds both button actions, true for the video and false for gems. The lambda touches no
  // member of the panel, hence the null owner.
  const auto refresh = [](bool ad) -> Action<> {
    return {nullptr, [ad] { ShopManager::Instance()->StartRefreshDailyPackage(ad); }};
  };
  OfferRenewal("refersh_daily_title", "refersh_daily_msg", ShopManager::Instance()->CheckdDailyAdRefreshLimit(),
               refresh(true), GameConfigManager::Instance()->generalConfig()->dailyGemRefreshCost, refresh(false));
}

// Offers to reset the purchase limits of the idle packages, by video or gems. Unlike the daily
// refresh it passes ReloadPackage along, so the sold-out marks are redrawn after the reset.
void ShopPanel::OnIdleRefreshClicked() {
  const auto reset = [this](bool ad) -> Action<> {
    return {this, [this, ad] {
              ShopManager::Instance()->StartResetIdlePackageBuyLimit(ad, {this, &ShopPanel::ReloadPackage});
            }};
  };
  OfferRenewal("reset_idle_deals_title", "reset_idle_deals", ShopManager::Instance()->CheckdIdleAdRefreshLimit(),
               reset(true), GameConfigManager::Instance()->generalConfig()->idleGemResetCost, reset(false));
}

void ShopPanel::OnEventRefreshClicked() {
  const Ref<EventConfig> event = GameConfigManager::Instance()->eventConfig.GetDict().Get(currentEventId);
  // The gem price is the event's own, so without the event there is nothing to offer.
  if (!event) return;
  // currentEventId is read when a button is pressed and not when the dialog opens, because the
  // lambda captures the panel and not the id.
  const auto reset = [this](bool ad) -> Action<> {
    return {this, [this, ad] {
              ShopManager::Instance()->StartResetEventPackageBuyLimit(currentEventId, ad,
                                                                      {this, &ShopPanel::ReloadPackage});
            }};
  };
  // Shares its title and message keys with the idle dialog; the video limit is counted for this
  // event.
  OfferRenewal("reset_idle_deals_title", "reset_idle_deals",
               ShopManager::Instance()->CheckdEventAdRefreshLimit(currentEventId), reset(true), event->gemResetCost,
               reset(false));
}

}  // namespace tide
