#pragma once

#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/ui/stage/inventory/inventory_popup.h"

namespace tide {

class CharAttribute;
class GraphicSwitch;
struct CommandEventArgs;
struct EntityStateChangedEventArgs;

/// A hero's backpack: a cell for each slot, and the equipped weapon in a cell of its own.
class BackpackCellContainer : public InventoryCellContainer {
  REFLECTED(BackpackCellContainer, InventoryCellContainer)

 public:
  Handle<InventoryCell> equippedCell;

  int GetNumberOfCell() override;
  /// The backpack is never filtered.
  Items ApplyFilter(const Items& list, const FilterData& /*filter*/) override { return list; }
  void ResetCell() override;

 protected:
  void SetupCells() override;
};

/// The selected hero's portrait, attributes and backpack, with arrows that step through the selection. The backpack
/// hides while the hero cannot switch weapons.
class CharInventoryPopup : public InventoryPopup {
  REFLECTED(CharInventoryPopup, InventoryPopup)

 public:
  Handle<Button> nextButton;
  Handle<Button> prevButton;
  Handle<CharAttribute> charAttValues;
  /// Option 1 while the camera follows the hero.
  Handle<GraphicSwitch> focusIndicator;
  /// Opens and closes the camp's storage beside the backpack; hidden where the stage has no camp.
  Handle<Button> exchangeButton;
  Action<InventoryPopup&, int> OnArrowButtonClicked;

  Handle<Unit> ownerUnit() const { return ownerUnit_; }
  Handle<Entity> TargetEntity() const override { return ownerUnit_.As<Entity>(); }

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void HandleOnClickEntityButton() override;
  void NextButtonOnClick() { StepHero(1); }
  void PrevButtonOnClick() { StepHero(-1); }
  void UpdateFocusIndicator(bool focusing);
  void ExchangeButtonOnClick();
  /// The hero's whole card, with its model, skills and every material carried: the portrait opens it when held.
  void ShowHeroCard();

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void StepHero(int direction);
  void BindInfoUnit(const InventoryPopupInfo& info);
  void SetOwner(Handle<Unit> unit);
  void ReleaseOwner();
  void CheckEnableInventory();
  void SetOwnerIcon(const std::string& iconId);
  void OnOwnerStateChanged() { CheckEnableInventory(); }
  void OnFocusingChanged(bool focusing);

  Handle<Unit> ownerUnit_;
};

}  // namespace tide
