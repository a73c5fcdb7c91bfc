#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

class GraphicSwitch;
class Image;
class InventoryCell;
class RoutineWrapper;
class Sprite;
class SurvivalItemData;
class SurvivalItemStorage;
class Text;
class UIEffect;
class Unit;
struct StorageItemChangedEventArgs;

/// What a cell shows of its stack.
ENUM(InventoryItemIconState, Enabled, Disabled, Equipped, ToBeTransfer);

/// The grid of the stacks of one storage, filtered and sorted, with the stacks that the player has marked to move.
/// It moves nothing itself: its owner reads the tapped stack with `GetItemData` and decides.
class InventoryCellContainer : public EnhanceButtonUICellContainer {
  REFLECTED(InventoryCellContainer, EnhanceButtonUICellContainer)

 public:
  using Items = List<Ref<SurvivalItemData>>;

  /// Set once an owner has been named.
  bool actorStorage = false;
  Action<> hideAction;
  /// Only stored, for the owner to hand to the filter popup.
  tide::MainFilter filterMode = tide::MainFilter::None;
  FilterData filterData;
  /// The hero for whom the weapons of the main camp are judged.
  Handle<Unit> ReferenceActor;

  Handle<SurvivalItemStorage> storage() const { return storage_; }
  /// Rebuilds nothing.
  void SetStorage(Handle<SurvivalItemStorage> value);
  /// None as `itemTransfer` keeps what is marked, unless the storage changes.
  void SetStorage(Handle<SurvivalItemStorage> targetStorage, const std::optional<Items>& itemTransfer);
  void SetStorageOwner(Handle<Unit> owner);
  Handle<Unit> actor() const { return actor_; }

  /// None without a storage.
  const Items* ItemData();
  void FilterItemData(const FilterData& data);
  virtual Items ApplyFilter(const Items& list, const FilterData& filter);
  int GetItemCount();
  /// Throws at or past the count.
  Ref<SurvivalItemData> GetItemData(int cellIndex);
  SurvivalItemType GetItemType(int index);
  float GetItemQuantity(int index);
  virtual InventoryItemIconState GetItemState(int index);
  bool IsNewItem(int index);
  bool IsNewItem(const std::string& itemId) const;
  void RemoveNewItemMarker();

  void FlipPendingTransfer(int cellIndex);
  /// With `addAutoItems`, the materials that go to the camp by themselves come first.
  Items GetItemPandingForTransfer(bool addAutoItems) const;
  bool HasItemForTransfer() const { return !itemPandingForTransfer_.empty(); }
  bool IsPending(const Ref<SurvivalItemData>& item) const { return itemPandingForTransfer_.Contains(item); }
  /// An icon flies into the cell of that stack at the next reload that lists it.
  void PlayTransferAnimationOnReload(Vec3 position, Ref<SurvivalItemData> targetItem);
  Handle<InventoryCell> FindCell(const Ref<SurvivalItemData>& item) const;
  /// The first cell after the items.
  template <class T = InventoryCell>
  Handle<T> GetEmptyCell() {
    return GetCell<T>(storage_ ? GetItemCount() : 0);
  }

  void Show(Action<> action);
  void Hide() { object()->SetActive(false); }
  void CloseButtonClick() { hideAction.SafeInvoke(); }
  void DeleteStoreItem(int cellIndex);

  void ReloadCell() override;
  int GetNumberOfCell() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTeardown() override;

 private:
  void Attach(bool listen);
  void OnStorageItemChanged(const StorageItemChangedEventArgs& args);
  void OnOwnerRoutineChanged() { FilterItemData(filterData); }
  bool OwnerCarriesHome() const;
  int IndexOfItem(const std::string& id) const;

  Handle<SurvivalItemStorage> storage_;
  Handle<Unit> actor_;
  /// By identity, in the order of marking.
  Set<Ref<SurvivalItemData>> itemPandingForTransfer_;
  std::optional<Items> filteredItemData_;
  Vec3 playTransferPosition_;
  Ref<SurvivalItemData> playTransferTargetItem_;
};

/// One stack: icon, amount or wear, name, and the badge of its state.
class InventoryCell : public EnhanceButtonUICell {
  REFLECTED(InventoryCell, EnhanceButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> quantityText;
  Handle<Text> nameText;
  Handle<Image> bgImage;
  Handle<Image> transferIconImage;
  Handle<Image> equippedImage;
  /// Entry 2 is the background of an empty cell.
  List<Ref<Sprite>> bgSprites;
  Handle<Image> newItemImage;
  Handle<Text> infoText;
  Handle<SceneObject> dim;
  Handle<UIEffect> iconGrayscaleEffect;
  /// The share of the consumables' cooldown that is left.
  Handle<Image> cooldown;
  /// Option 0 hides the content until a flying icon lands.
  Handle<GraphicSwitch> delayShowSwitch;
  Handle<InventoryCellContainer> invCellContainer;

  const Ref<SurvivalItemData>& item() const { return item_; }
  void SetItem(Ref<SurvivalItemData> value);

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { SetEmptyCell(); }
  void SetEmptyCell();
  void SetItemState(InventoryItemIconState state);
  void UpdateIcon();
  Ref<Sprite> GetIcon() const;
  void SetDelayShow(float delay);
  void SetCooldownFillImage(float fill);

 protected:
  void OnWake() override;
  void OnDisable() override { SetItem(nullptr); }
  void OnTeardown() override;

 private:
  Routine UpdateCooldown();
  void OnItemChanged() { UpdateIcon(); }
  std::string WatchedMember() const;

  Ref<SurvivalItemData> item_;
  Ref<RoutineWrapper> updateCooldown_;
  Tween sequenceDelay_;
};

/// A cell with a second button, which equips its weapon.
class PopupInventoryCell : public InventoryCell {
  REFLECTED(PopupInventoryCell, InventoryCell)

 public:
  void Initialize(Handle<UICellContainer> container, int index) override;
};

/// A tab of item groups that flashes when items of its group arrive, and keeps a mark until it is looked at.
class InventoryTabOptionCell : public OptionCell {
  REFLECTED(InventoryTabOptionCell, OptionCell)

 public:
  /// From the first to the last colour of the flash.
  List<Color> addItemTweenColors;
  Handle<Image> newItemMarkImage;

  bool playingAnimation() const { return playingAnimation_; }
  bool MarkedHasNewItem() const { return markedHasNewItem_; }
  void MarkHasNewItem(bool hasNew);
  void PlayAddItemAnimation();

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;

 private:
  bool playingAnimation_ = false;
  bool markedHasNewItem_ = false;
};

class InventoryTabOptionCellContainer : public OptionCellContainer {
  REFLECTED(InventoryTabOptionCellContainer, OptionCellContainer)
};

}  // namespace tide
