/*
 * Declares a list of draw packages and the cell that shows one of them. The container holds the
 * rows, and a cell reads its row back by index, so rows and cells share one order.
 */
#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class Image;
class ShopPackageConfig;
class SpriteSwitch;
class Text;

/// A list of draw packages that reports the one tapped.
class GachaCellContainer : public ButtonUICellContainer {
  REFLECTED(GachaCellContainer, ButtonUICellContainer)

 public:
  Event<Ref<ShopPackageConfig>> OnClickGacha;

  virtual const List<Ref<ShopPackageConfig>>& availableItems() const { return availableItems_; }
  // Stores the rows and nothing more; cells that already exist are not refilled from here.
  virtual void SetAvailableItems(List<Ref<ShopPackageConfig>> items) { availableItems_ = std::move(items); }

  // Callers have to expect null for an index outside the list.
  Ref<ShopPackageConfig> GetShopPackageConfig(int index) const { return availableItems_.ElementAtSafe(index); }
  int GetNumberOfCell() override { return availableItems_.count(); }
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 private:
  List<Ref<ShopPackageConfig>> availableItems_;
};

/// One draw package: its picture, name and price.
class GachaCell : public ButtonUICell {
  REFLECTED(GachaCell, ButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> nameText;
  Handle<Text> priceText;
  Handle<SpriteSwitch> bgSwitch;
  Handle<SpriteSwitch> buttonBgSwitch;
  /// 0 coin, 1 gem.
  Handle<SpriteSwitch> currencySwitch;

  void Initialize(Handle<UICellContainer> container, int index) override;
  // Nothing is undone between uses, because Initialize writes over the previous row's picture and
  // texts.
  void Reset() override {}
};

}  // namespace tide
