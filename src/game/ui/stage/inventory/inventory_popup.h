#pragma once

#include "game/ui/stage/entities/entity_popup.h"
#include "game/ui/stage/entities/entity_popup_info.h"

namespace tide {

class InventoryCellContainer;
class SurvivalActorBehaviour;
class SurvivalItemData;
class SurvivalItemStorage;
class Text;
class ToggleGroupListener;
struct StorageItemChangedEventArgs;
struct StorageItemQuantityChangedEventArgs;

/// One storage in an inventory list, with its owner's name and, for a hero, the slots used. Every tap on a cell goes
/// to the screen that opened it; the popup moves nothing.
class InventoryPopup : public EntityPopup {
  REFLECTED(InventoryPopup, EntityPopup)

 public:
  using Items = List<Ref<SurvivalItemData>>;

  Action<InventoryPopup&, int, int> OnCellClicked;
  Action<InventoryPopup&, int, int> OnCellHeld;
  Handle<InventoryCellContainer> inventory;
  Handle<Text> nameText;
  Handle<SceneObject> infoGo;
  Handle<Text> invCountText;

  Handle<InventoryCellContainer> Inventory() const { return inventory; }
  Handle<SurvivalItemStorage> Storage() const { return storage_; }

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void Hide() override;
  /// The unit's inventory, with what its exchange command carries off marked.
  virtual void SetStorage(Handle<Unit> unit);
  virtual void SetStorage(Handle<SurvivalItemStorage> value, const std::optional<Items>& itemTransfer);

 protected:
  void HandleOnVisibilityChanged() override;
  virtual void Inventory_StorageItemQuantityChanged(SurvivalItemStorage& sender,
                                                    const StorageItemQuantityChangedEventArgs& args);
  void RefreshCount();

  Handle<SurvivalItemStorage> storage_;

 private:
  void ForwardCellClicked(int cellIndex, int buttonIndex);
  void ForwardCellHeld(int cellIndex, int buttonIndex);
  void OnStorageItemChanged(SurvivalItemStorage& storage, const StorageItemChangedEventArgs& args);
};

class InventoryMainCampExchangePopupInfo : public PopupInfo {
 public:
  Handle<SurvivalActorBehaviour> survivalActor;
  Handle<SurvivalItemStorage> playerInventory;
  Handle<SurvivalItemStorage> mainCamp;
};

/// A plain exchange of a hero's inventory with the main camp: the taps choose, closing sends.
class InventoryMainCampExchangePopup : public UIPopup {
  REFLECTED(InventoryMainCampExchangePopup, UIPopup)

 public:
  using Items = List<Ref<SurvivalItemData>>;

  Handle<ToggleGroupListener> toggleGroupListener;
  Handle<InventoryCellContainer> playerCharInventoryCellContainer;
  Handle<InventoryCellContainer> mainCampCellContainer;
  Handle<SurvivalActorBehaviour> survivalActor;
  Handle<SurvivalItemStorage> playerInventory;
  Handle<SurvivalItemStorage> mainCamp;
  Items itemTransferToPlayerInventory;
  Items itemTransferToMainCamp;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void CloseButtonOnClick() override;
  void SendCommandButtonOnClick();
  void PlayerCharInventoryCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);
  void MainCampCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);

 protected:
  void HandleOnVisibilityChanged() override;

 private:
  void OnTabToggled(int index);
};

}  // namespace tide
