#pragma once

#include "game/persistence/currency.h"
#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class GraphicColorSwitch;
class Image;
class ShopPackageConfig;
class SpriteSwitch;
class Text;
class TextSizeSwitch;

/// A list of shop packages. Given section parents, it sorts the packages that do not rotate into them by what they
/// sell. The list is its owner's, not a copy.
class ShopPackageCellContainer : public ButtonUICellContainer {
  REFLECTED(ShopPackageCellContainer, ButtonUICellContainer)

 public:
  Event<Ref<ShopPackageConfig>> OnClickPackage;
  /// Coin, gem, stamina, draw, power-up, character experience.
  List<Handle<SceneObject>> packageTypeContainerTransforms;
  bool groupPackage = true;

  virtual const List<Ref<ShopPackageConfig>>& availableItems() const { return availableItems_; }
  virtual void SetAvailableItems(List<Ref<ShopPackageConfig>> items) { availableItems_ = std::move(items); }

  /// None outside the list.
  Ref<ShopPackageConfig> GetShopPackageConfig(int index) const { return availableItems_.ElementAtSafe(index); }
  bool IsSoldOut(int index) const;
  int GetNumberOfCell() override { return availableItems_.count(); }
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 protected:
  /// Its cells come only with the owner's reload.
  void OnFirstFrame() override {}
  void SetupCells() override;

 private:
  List<Ref<ShopPackageConfig>> availableItems_;
};

/// One package: its icons, what it holds, its price and whether it is sold out.
class ShopPackageCell : public ButtonUICell {
  REFLECTED(ShopPackageCell, ButtonUICell)

 public:
  CurrencyType packageType = CurrencyType::None;
  bool rotation = false;
  List<Handle<Image>> iconImages;
  Handle<Text> contentText;
  Handle<TextSizeSwitch> textSizeSwitch;
  Handle<GraphicColorSwitch> contentTextColorSwitch;
  Handle<Text> priceText;
  Handle<SpriteSwitch> bgSwitch;
  Handle<GraphicColorSwitch> bgColorSwitch;
  Handle<Image> currencyImage;
  Handle<SpriteSwitch> contentTypeIconSwitch;
  /// The price row.
  Handle<SceneObject> currencyContent;
  Handle<SceneObject> soldoutGO;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  /// Ids split at ",".
  void SetIcons(const std::string& packageIcon);
  void DisableCurrencyContent();
};

}  // namespace tide
