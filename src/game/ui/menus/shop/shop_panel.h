#pragma once

#include "engine/render/sprite.h"
#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

class Canvas;
class CurrencyUI;
class FeaturedPackageCellContainer;
class IconCellContainer;
class Image;
class ItemInfoView;
class LocalizeText;
class OptionCellContainer;
class PowerupConfig;
class ScrollViewSnapOptions;
class ShopItemCellContainer;
class ShopPackageCellContainer;
class ShopPackageConfig;
class SpriteSwitch;
class Text;
struct PowerupSaveData;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// The shop: three pages of packages (featured, idle, event) and four of power-ups, with the countdowns to the next
/// renewals. The same panel serves the menus and a stage, where owned power-ups can be used at once.
class ShopPanel : public UIPanel {
  REFLECTED(ShopPanel, UIPanel)

 public:
  /// The index of its tab.
  MEMBER_ENUM(MenuPageEnum, FEATURED, EQUIPABLE, MATERIAL, ITEM, IDLE, EVENT, PURCHASED);

  /// The seven tabs, in page order.
  Handle<OptionCellContainer> optionCellContainer;
  Handle<Canvas> featruedShopItemContent;
  Handle<FeaturedPackageCellContainer> featuredPackageCellContainer;
  Handle<ShopPackageCellContainer> shopPackageCellContainer;
  Handle<Text> typeText;
  /// One option per page.
  Handle<SpriteSwitch> typeIconSwitch;
  Handle<Canvas> shopItemCellCanvas;
  Handle<ShopItemCellContainer> shopItemCellContainer;
  Handle<ItemInfoView> itemInfoView;
  Handle<Text> iconListText;
  Handle<IconCellContainer> iconCellContainer;
  Handle<Button> purchaseButton;
  Handle<Text> priceText;
  /// 0 coin, 1 gem.
  Handle<SpriteSwitch> currencyIconSwitch;
  Handle<Text> useText;
  Handle<Text> useTextDisable;
  Handle<Button> filterButton;
  /// 1 while a filter is on.
  Handle<SpriteSwitch> filterIconSwitch;
  Ref<Sprite> allCharIconSprite;
  Handle<ScrollViewSnapOptions> shopPackageOptions;
  Handle<Button> dailyRefreshButton;
  Handle<Text> dailyRefreshTimerText;
  Handle<Image> newDaily;
  Handle<Canvas> idleShopItemContent;
  Handle<ShopPackageCellContainer> idlePackageCellContainer;
  Handle<ScrollViewSnapOptions> idlePackageOptions;
  Handle<Button> idleRefreshButton;
  Handle<Text> idleRefreshTimerText;
  Handle<Canvas> eventShopItemContent;
  Handle<ShopPackageCellContainer> eventPackageCellContainer;
  Handle<ScrollViewSnapOptions> eventPackageOptions;
  Handle<Button> eventRefreshButton;
  Handle<Text> eventRefreshTimerText;
  Handle<LocalizeText> eventEndTimerText;
  /// What the player holds of the tokens that the idle and event pages take, which the currency bar leaves out.
  Handle<CurrencyUI> idleTokenBalance;
  Handle<CurrencyUI> eventTokenBalance;
  /// The panel of a stage.
  bool inGameMode = false;
  /// The event whose shop the event page shows.
  std::string currentEventId;

  Ref<PowerupConfig> selectedPowerupConfig;
  MenuPageEnum currentPage = MenuPageEnum::FEATURED;
  FilterData filterData;
  /// Waits for the end of its video.
  Ref<ShopPackageConfig> adPackage;

  bool MarkNewDailyItem() const;
  void SetMarkNewDailyItem(bool marked);

  void ShowContent() override;
  /// "Featured/Gem" opens a page and scrolls to a section.
  void ProcessUILink(const std::string& subLink) override;

  void ReloadPackage();
  void ReloadItem();
  void SetTimerText();
  void HandleOnClickPackageCell(Ref<ShopPackageConfig> config);
  /// Draw again: the package of that id, as if tapped.
  void GachaPanel_OnClickDraw(const std::string& packageConfigId);

  static List<Ref<PowerupConfig>> ApplyFilter(const List<Ref<PowerupConfig>>& list, const FilterData& filter);
  static List<PowerupSaveData> ApplyFilter(const List<PowerupSaveData>& list, const FilterData& filter);

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void OnTabClicked(int idx, int btnIdx);
  void SwitchPage(MenuPageEnum page);
  void SelectTab(MenuPageEnum page);
  void OnItemCellClicked(int idx, int btnIdx);
  void OnPurchaseClicked();
  void UseOwned(Ref<PowerupConfig> config);
  void BuyInStage(Ref<PowerupConfig> config);
  void BuyInMenu(Ref<PowerupConfig> config);
  void OnFilterClicked();
  void OnDailyRefreshClicked();
  void OnIdleRefreshClicked();
  void OnEventRefreshClicked();
  void OnPackageReloaded();
  void OstrelMediationManager_DidConfirmReward();
  void ShowIconList(const PowerupConfig& config);
  void ListenToTokens(bool listen);
  void OnIdleTokenChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& change);
  void OnEventTokenChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& change);
  Routine CountDown();

  RoutineHandle countdown_;
};

}  // namespace tide
