/*
 * Fills the shop's item grid from one of two lists, power-ups on sale or entries the player owns,
 * and draws each place as a filled or an empty cell. Cells keep no item of their own: Initialize
 * asks the container by index. The selection is an index into these lists, so the setters clear
 * it, while a reload without a list change finds the selected item again. Set the lists and the
 * page type before reloading, since the cell count depends on both.
 */
#include "game/ui/menus/shop/shop_item_cell.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

constexpr float kScrollBackSeconds = 0.1f;

}  // namespace

REFLECT(ShopItemCellContainer) { FIELD(pageType); }

void ShopItemCellContainer::SetAvailableItems(std::optional<List<Ref<PowerupConfig>>> items) {
  availableItems_ = std::move(items);
  lastSelectedCellIndex_ = -1;
}

void ShopItemCellContainer::SetPurchasedItems(std::optional<List<PowerupSaveData>> items) {
  purchasedItems_ = std::move(items);
  lastSelectedCellIndex_ = -1;
}

int ShopItemCellContainer::GetNumberOfCell() {
  const int perRow = CellPerRow();
  const int rows = MinRows();
  int shown = 0;
  if (pageType == Page::PURCHASED) {
    shown = purchasedItems_ ? purchasedItems_->count() : 0;
  } else {
    shown = availableItems_ ? availableItems_->count() : 0;
  }
  // Rounds up to whole rows so that the last one is padded with empty cells: 9 items at 4 per row
  // give (9 + 3) / 4 * 4 = 12. With 5 visible rows the result below is then max(20, 12) = 20. A
  // row width of 0 skips the division.
  if (shown != 0 && perRow != 0) shown = (shown + perRow - 1) / perRow * perRow;
  return std::max(perRow * rows, shown);
}

Ref<PowerupConfig> ShopItemCellContainer::GetPowerupConfig(int index) const {
  // The owned list comes first, and an index past its end falls through to the list on sale. The
  // list not in use must therefore be none, or padding places would show its items.
  if (purchasedItems_ && purchasedItems_->HasIndex(index)) {
    return GameConfigManager::Instance()->powerupConfig.GetDict().Get((*purchasedItems_)[index].id);
  }
  return availableItems_ ? availableItems_->ElementAtSafe(index) : nullptr;
}

std::string ShopItemCellContainer::GetCellName(int index) const {
  const Ref<PowerupConfig> row = GetPowerupConfig(index);
  return row ? row->id : ShopItemCell::kEmptyCellName;
}

Ref<Sprite> ShopItemCellContainer::GetItemIcon(int index) const {
  const Ref<PowerupConfig> row = GetPowerupConfig(index);
  return row ? UIResourceManager::Instance()->GetPowerupIcon(*row) : nullptr;
}

std::string ShopItemCellContainer::GetQuantityText(int index) const {
  if (purchasedItems_ && purchasedItems_->HasIndex(index)) return std::to_string((*purchasedItems_)[index].quantity);
  return "";
}

int ShopItemCellContainer::IndexOfOwned(const std::string& id) const {
  if (!purchasedItems_) return -1;
  return purchasedItems_->FindIndex([&](const PowerupSaveData& entry) { return entry.id == id; });
}

std::optional<PowerupSaveData> ShopItemCellContainer::GetPowerupSaveIndex(const std::string& id) const {
  const int index = IndexOfOwned(id);
  if (index < 0) return std::nullopt;
  return (*purchasedItems_)[index];
}

std::optional<PowerupSaveData> ShopItemCellContainer::FindSelectedPowerupSave() const {
  if (!purchasedItems_ || !purchasedItems_->HasIndex(lastSelectedCellIndex_)) return std::nullopt;
  return (*purchasedItems_)[lastSelectedCellIndex_];
}

bool ShopItemCellContainer::SelectItem(const Ref<PowerupConfig>& item) {
  DeselectLast();
  lastSelectedCellIndex_ = -1;
  if (cells_.empty() || !item) return false;
  // The list on sale is searched by object and the owned one by id, since owned entries are save
  // data and not configs.
  int index = availableItems_ ? availableItems_->IndexOf(item) : -1;
  if (index < 0) index = IndexOfOwned(item->id);
  // A refused selection puts the index back to -1, so that Selected matches no cell of the grid.
  if (index < 0 || !Select(index)) {
    lastSelectedCellIndex_ = -1;
    return false;
  }
  return true;
}

// Unlike the overload above, this falls back to the first cell when the entry is gone, and still
// returns false: the result tells whether this very entry was selected.
bool ShopItemCellContainer::SelectItem(const PowerupSaveData& entry) {
  DeselectLast();
  lastSelectedCellIndex_ = -1;
  if (cells_.empty()) return false;
  const int index = IndexOfOwned(entry.id);
  if (index >= 0 && Select(index)) return true;
  SelectFirst();
  return false;
}

void ShopItemCellContainer::ReloadCell() {
  // Both are read before the base reload, while the index still stands for the old selection.
  const Ref<PowerupConfig> selected = FindSelectedPowerup();
  const std::optional<PowerupSaveData> selectedSave = FindSelectedPowerupSave();
  Super::ReloadCell();
  if (selected) {
    if (purchasedItems_ && !purchasedItems_->empty() && selectedSave) {
      SelectItem(*selectedSave);
    } else {
      SelectItem(selected);
    }
  }
  if (const auto content = ContainerTransform()->GetComponent<RectTransform>()) {
    UITweenUtils::MoveAnchorPosY(content, 0, kScrollBackSeconds);
  }
}

void ShopItemCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
}

REFLECT(ShopItemCell) {
  FIELD(iconImage);
  FIELD(bgImageSwitch);
  FIELD(quantityText);
}

void ShopItemCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Handle<ShopItemCellContainer> grid = container.As<ShopItemCellContainer>();
  const Ref<PowerupConfig> row = grid->GetPowerupConfig(index);
  // Padding places end here, with the empty look of their page and their buttons disabled.
  if (!row) return MakeEmpty(static_cast<int>(grid->pageType));
  object()->SetName(row->id);
  const Ref<Sprite> icon = grid->GetItemIcon(index);
  if (iconImage) {
    iconImage->SetSprite(icon);
    iconImage->SetEnabled(static_cast<bool>(icon));
  }
  if (quantityText) quantityText->SetText(grid->GetQuantityText(index));
  SetButtonsEnable(true);
  // The container's index decides, so a cell rebuilt at the selected index comes up highlighted
  // without a new OnCellSelected.
  if (grid->Selected(index)) {
    selected_ = true;
    if (bgImageSwitch) bgImageSwitch->Switch(1);
  } else if (bgImageSwitch) {
    bgImageSwitch->Switch(0);
  }
}

void ShopItemCell::MakeEmpty(int pageType) {
  object()->SetName(kEmptyCellName);
  selected_ = false;
  if (iconImage) iconImage->SetEnabled(false);
  if (quantityText) quantityText->SetText("");
  SetButtonsEnable(false);
  if (bgImageSwitch) bgImageSwitch->Switch(pageType + 1);
}

void ShopItemCell::Reset() {
  Super::Reset();
  MakeEmpty(0);
}

void ShopItemCell::OnCellSelected() {
  Super::OnCellSelected();
  if (bgImageSwitch) bgImageSwitch->Switch(1);
}

void ShopItemCell::OnCellDeselected() {
  Super::OnCellDeselected();
  if (bgImageSwitch) bgImageSwitch->Switch(0);
}

}  // namespace tide
