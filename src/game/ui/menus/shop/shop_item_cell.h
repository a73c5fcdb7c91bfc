#pragma once

#include "game/persistence/player_save_data.h"
#include "game/ui/framework/cells/selectable_cell_container.h"
#include "game/ui/menus/shop/shop_panel.h"

namespace tide {

class Image;
class PowerupConfig;
class SpriteSwitch;
class Sprite;
class Text;

/// The grid of the shop's item pages: power-ups on sale, or those the player owns. It always fills its visible rows,
/// padding them with empty cells.
class ShopItemCellContainer : public SelectableCellContainer {
  REFLECTED(ShopItemCellContainer, SelectableCellContainer)

 public:
  using Page = ShopPanel::MenuPageEnum;

  Page pageType = Page::EQUIPABLE;

  /// Setting either list clears the selection. None and empty differ: none is no list at all.
  virtual const std::optional<List<Ref<PowerupConfig>>>& availableItems() const { return availableItems_; }
  virtual void SetAvailableItems(std::optional<List<Ref<PowerupConfig>>> items);
  const std::optional<List<PowerupSaveData>>& purchasedItems() const { return purchasedItems_; }
  void SetPurchasedItems(std::optional<List<PowerupSaveData>> items);

  int GetNumberOfCell() override;
  bool IsEmptyCell(int index) const { return !GetPowerupConfig(index); }
  /// None for an empty cell.
  Ref<PowerupConfig> GetPowerupConfig(int index) const;
  std::string GetCellName(int index) const;
  Ref<Sprite> GetItemIcon(int index) const;
  std::string GetQuantityText(int index) const;
  bool Selected(int index) const { return index == lastSelectedCellIndex_; }
  /// The owned entry of that id.
  std::optional<PowerupSaveData> GetPowerupSaveIndex(const std::string& id) const;
  Ref<PowerupConfig> FindSelectedPowerup() const { return GetPowerupConfig(lastSelectedCellIndex_); }
  std::optional<PowerupSaveData> FindSelectedPowerupSave() const;
  bool SelectItem(const Ref<PowerupConfig>& item);
  bool SelectItem(const PowerupSaveData& entry);
  void ReloadCell() override;
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 private:
  int IndexOfOwned(const std::string& id) const;

  std::optional<List<Ref<PowerupConfig>>> availableItems_;
  std::optional<List<PowerupSaveData>> purchasedItems_;
};

/// One power-up of the grid, or an empty place.
class ShopItemCell : public SelectableCell {
  REFLECTED(ShopItemCell, SelectableCell)

 public:
  Handle<Image> iconImage;
  /// 0 normal, 1 selected, and the page type + 1 for an empty cell.
  Handle<SpriteSwitch> bgImageSwitch;
  Handle<Text> quantityText;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void OnCellSelected() override;
  void OnCellDeselected() override;

 private:
  void MakeEmpty(int pageType);
};

}  // namespace tide
