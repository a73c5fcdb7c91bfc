#pragma once

#include "engine/render/sprite.h"
#include "game/data/shop/shop_package_config.h"
#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class IconArrayCell;
class Image;
class IconArrayCellContainer;
class StaticGameConfig;
class Text;

/// The card of a featured package: title, price, background, the countdown to its next rotation, and a small grid of
/// what it holds. The carousel, the featured popup and the purchase confirmation all draw it.
class FeaturedPackageCell : public ButtonUICell {
  REFLECTED(FeaturedPackageCell, ButtonUICell)

 public:
  Handle<Text> titleText;
  Handle<IconArrayCellContainer> itemsContainer;
  /// Shown when it holds more than one thing.
  Handle<SceneObject> group2Go;
  Handle<Text> largeQtyText;
  Handle<Text> priceText;
  /// The currency of the price; hidden for a free package.
  Handle<Image> currencyImage;
  /// Option `packageBG` modulo 10.
  Handle<GraphicSwitch> bgSwitch;
  /// Option `packageBG` divided by 10.
  Handle<GraphicSwitch> bgIconSwitch;
  Handle<SceneObject> refreshTimerGO;
  Handle<Text> refreshTimerText;
  double timeLeftToRefresh = 0;
  double nextRefreshTime = 0;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;

  void SetShopPackageConfig(Ref<ShopPackageConfig> config);
  void SwitchBG(int packageBG);
  void SetConfigContent(const Ref<ShopPackageConfig>& config);
  void SetItems(const List<ShopPackageConfig::Grant>& grants);
  static void SetItemCell(IconArrayCell& cell, const Ref<StaticGameConfig>& config, int qty);
  static List<Ref<Sprite>> GetIcons(const std::string& packageIcon);

 protected:
  void OnTeardown() override;

 private:
  Routine CountDown();
  void ShowTimeLeft();
};

/// The carousel of featured packages.
class FeaturedPackageCellContainer : public ButtonUICellContainer {
  REFLECTED(FeaturedPackageCellContainer, ButtonUICellContainer)

 public:
  Event<Ref<ShopPackageConfig>> OnClickPackage;

  virtual const List<Ref<ShopPackageConfig>>& availableItems() const { return availableItems_; }
  virtual void SetAvailableItems(List<Ref<ShopPackageConfig>> items) { availableItems_ = std::move(items); }

  Ref<ShopPackageConfig> GetShopPackageConfig(int index) const { return availableItems_.ElementAtSafe(index); }
  int GetNumberOfCell() override { return availableItems_.count(); }
  /// Scrolling is always on.
  void EnableScroll(bool /*enable*/) {}
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 protected:
  void OnFirstFrame() override {}

 private:
  List<Ref<ShopPackageConfig>> availableItems_;
};

}  // namespace tide
