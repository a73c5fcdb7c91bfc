#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Entity;
class InventoryPopup;
class SelectionManager;
class Unit;
struct EntitySelectionEventArgs;
struct EntityTargetingEventArgs;

/// Opens the popup that goes with the selection, and acts on what the player does in a hero's inventory.
class EntityPanel : public UIPanel {
  REFLECTED(EntityPanel, UIPanel)

 public:
  /// Shows the selected heroes' inventory, or clears the popup slot.
  void UpdateCharInventoryPanel();
  void OnSelectChanged(const List<Handle<Unit>>& selectedUnits, int selectedIdx);
  /// Closes the popups of entities.
  void Hide();
  Handle<Unit> activeUnit() const { return activeUnit_; }

  void Inventory_CellButtonClicked(InventoryPopup& popup, int cellIndex, int buttonIndex);
  void Inventory_CellButtonHeld(InventoryPopup& popup, int cellIndex, int buttonIndex);
  void Inventory_ArrowButtonClicked(InventoryPopup& popup, int dir);
  void Inventory_OwnerIconClicked(InventoryPopup& popup);
  void ExtraStorage_CellButtonClicked(InventoryPopup& popup, int cellIndex, int buttonIndex);
  /// Exchanges the marked items between the active hero and the storage open beside it. With `checkList`, only if
  /// something is marked.
  void SendCommandButtonOnClick(bool checkList);
  /// Opens the camp's storage beside the active hero's inventory, where a tap on a stack moves it to the other side
  /// at once; closes it if it is open.
  void ToggleCampExchange();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnEntitySelected(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void OnEntityDeselected(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void OnEntityTargetChanged(SelectionManager& sender, const EntityTargetingEventArgs& args);
  /// Takes the weapon out of the hero's hands, keeping it, before it goes or is moved.
  void UnequipIfHeld(Unit& hero, const std::string& itemId);

  Handle<Unit> activeUnit_;
};

}  // namespace tide
