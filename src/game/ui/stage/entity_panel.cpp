/*
 * Turns selection events and inventory taps into popups, item use and storage exchanges for the
 * hero in control. Selecting a hero opens the backpack through UpdateCharInventoryPanel, which
 * settles activeUnit_ through OnSelectChanged and then wires this panel's handlers into the
 * popup's info. Taps come back here with a cell index. While the second inventory popup is
 * visible, a tap marks an item for transfer instead of using it, and SendCommandButtonOnClick
 * sends the marks of both lists as one command.
 */
#include "game/ui/stage/entity_panel.h"

#include "game/data/combat/weapon_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/inventory/held_item_swap.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/ui/stage/inventory/inventory_popup.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(EntityPanel) {}

void EntityPanel::OnWake() {
  Super::OnWake();
  SelectionManager& selection = *SelectionManager::Instance();
  selection.EntitySelected.Add(this, &Self::OnEntitySelected);
  selection.EntityDeselected.Add(this, &Self::OnEntityDeselected);
  selection.EntityTargetChanged.Add(this, &Self::OnEntityTargetChanged);
}

void EntityPanel::OnTeardown() {
  // The selection manager may be gone before the panel, and then there is nothing to unsubscribe
  // from.
  if (SelectionManager::Exists()) {
    SelectionManager& selection = *SelectionManager::Instance();
    selection.EntitySelected.Remove(this, &Self::OnEntitySelected);
    selection.EntityDeselected.Remove(this, &Self::OnEntityDeselected);
    selection.EntityTargetChanged.Remove(this, &Self::OnEntityTargetChanged);
  }
  Super::OnTeardown();
}

// The selection.

void EntityPanel::OnEntitySelected(SelectionManager& selection, const EntitySelectionEventArgs& args) {
  // Single changes inside a batch are passed over, and with them the popup refresh that each would
  // cause.
  if (selection.isBatchUpdatingSelection() || !args.entity) return;
  const bool hero = args.entity->IsHero();
  // A hero's inventory is not given up for what is selected beside the hero.
  if (activeUnit_ && activeUnit_->IsHero() && !hero) return;
  InGameMenuControl::Instance()->ShowEntityPanel(args.entity, !hero);
  if (hero) UpdateCharInventoryPanel();
}

void EntityPanel::OnEntityDeselected(SelectionManager& selection, const EntitySelectionEventArgs& args) {
  if (selection.isBatchUpdatingSelection() || !args.entity) return;
  InGameMenuControl::Instance()->HideEntityPanel(args.entity);
  // A refresh and not a plain close: with two heroes selected and one let go, the backpack stays
  // and shows the first hero left. Only an empty selection hides it.
  if (args.entity->IsHero()) UpdateCharInventoryPanel();
}

void EntityPanel::OnEntityTargetChanged(SelectionManager&, const EntityTargetingEventArgs& args) {
  // Acts only when a target is dropped. A change from one target straight to another hides nothing
  // here.
  if (!args.newTarget && args.previousTarget) InGameMenuControl::Instance()->HideEntityPanel(args.previousTarget);
}

void EntityPanel::UpdateCharInventoryPanel() {
  const List<Handle<Unit>> selected = CharacterControlManager::Instance()->selectedSurvivalCharacters;
  if (selected.empty()) {
    // The active index becomes -1 and activeUnit_ is read again before the popups are cleared, so
    // the panel does not go on with the hero just let go.
    OnSelectChanged(selected, -1);
    return Hide();
  }
  // This has to run before the info is filled, because it sets the activeUnit_ that goes into it.
  // A refresh goes back to the first hero, at index 0.
  OnSelectChanged(selected, 0);
  const auto info = MakeRef<InventoryPopupInfo>();
  info->unit = activeUnit_;
  info->onCellClicked = {this, &Self::Inventory_CellButtonClicked};
  info->onCellHeld = {this, &Self::Inventory_CellButtonHeld};
  // With a single hero there is nobody to switch to, so the arrow handler stays unset.
  if (selected.count() > 1) info->onArrowButtonClicked = {this, &Self::Inventory_ArrowButtonClicked};
  info->onOwnerIconClicked = {this, &Self::Inventory_OwnerIconClicked};
  InGameMenuControl::Instance()->ShowPopupInPanel(PopupManager::BACKPACK_POPUP_KEY, info);
}

void EntityPanel::OnSelectChanged(const List<Handle<Unit>>& selectedUnits, int selectedIdx) {
  int index = selectedIdx;
  if (selectedUnits.empty()) {
    index = -1;
  } else if (selectedIdx > selectedUnits.count()) {
    index = 0;
  }
  // The shared index is written first and the unit read back after it, so activeUnit_ follows the
  // index that the rest of the game sees and is not picked separately from the list.
  CharacterControlManager::Instance()->activeUnitIndex = index;
  activeUnit_ = InGameMenuControl::Instance()->ActiveUnit();
}

void EntityPanel::Hide() { InGameMenuControl::Instance()->ClearPopupList(); }

// The hero's inventory.

void EntityPanel::UnequipIfHeld(Unit& hero, const std::string& itemId) {
  SurvivalActorBehaviour* actor = hero.survivalActor.get();
  if (!actor) return;
  const Ref<SurvivalWeaponData> weapon = actor->equippedWeapon();
  // The match is on id, which the callers pass, and not on itemConfigId. Anything but the item in
  // hand leaves the hero as he is.
  if (!weapon || weapon->id != itemId) return;
  // Collecting is stopped while the weapon is still equipped, and only then is it taken out of the
  // hand.
  actor->StopCollectCommand(weapon, nullptr);
  actor->UnequipWeapon(true, false, true);
}

void EntityPanel::Inventory_CellButtonClicked(InventoryPopup& popup, int cellIndex, int) {
  TriggerInteract();
  const Handle<InventoryCellContainer> list = popup.Inventory();
  // With 3 items only the indexes 0 to 2 pass, which is what makes reading the item below valid.
  if (!list || cellIndex < 0 || cellIndex >= list->GetItemCount() || !activeUnit_) return;
  const Ref<SurvivalItemData> item = list->GetItemData(cellIndex);
  if (PopupManager::Instance()->IsPreloadPopupVisible(PopupManager::EXINVENTORY_POPUP_KEY)) {
    // What the hero holds is put away before it is marked, so that he does not keep in his hand an
    // item on its way to the storage.
    UnequipIfHeld(*activeUnit_, item->id);
    list->FlipPendingTransfer(cellIndex);
    // Each tap sends its command at once. The check covers a tap that clears the last mark:
    // nothing is then left to move and nothing is sent.
    SendCommandButtonOnClick(true);
    return;
  }
  const Handle<SurvivalActorBehaviour> hero = activeUnit_->survivalActor;
  if (!hero) return;
  const auto equipment = item.As<SurvivalWeaponData>();
  // Putting away what is held needs no question; taking something else in its place may.
  if (equipment && equipment != hero->equippedWeapon()) {
    // The answer may come late, when the hero or the list is gone, so the callback holds handles
    // to both and tests them again before use.
    EquipAfterAsking(*hero, equipment, {this, [hero, item, list] {
                                          if (!hero) return;
                                          hero->UseItem(item);
                                          if (list) list->ReloadCell();
                                        }});
    // Nothing is used or redrawn yet; that is left to the callback.
    return;
  }
  hero->UseItem(item);
  list->ReloadCell();
}

void EntityPanel::Inventory_CellButtonHeld(InventoryPopup& popup, int cellIndex, int) {
  const Handle<InventoryCellContainer> list = popup.Inventory();
  if (!list || cellIndex < 0 || cellIndex >= list->GetItemCount()) return;
  const Handle<DialogBubblePanel> bubbles = UIPanelManager::Instance()->GetPanel<DialogBubblePanel>();
  const Handle<SceneObject> cell = list->cells().ElementAtSafe(cellIndex);
  // The item count and the cells are separate, so a valid item index does not prove that its cell
  // exists.
  if (!bubbles || !cell) return;
  const Handle<ItemInfoBubble> bubble =
      bubbles->AddBubble(UIBubble::BubbleType::itemInfo, Vec2{cell->position().x, cell->position().y}, "")
          .As<ItemInfoBubble>();
  if (!bubble) return;
  const Ref<SurvivalItemData> item = list->GetItemData(cellIndex);
  // Without a config row the plain id stands in for the name.
  bubble->Show(item->itemConfig() ? item->itemConfig()->displayName() : item->id);
  // Under its name, a weapon or a tool shows what it does in a hand.
  if (const Handle<ItemAttributeView> stats = bubble->object()->GetComponentInChildren<ItemAttributeView>(true)) {
    const Ref<SurvivalWeaponData> weapon = item.As<SurvivalWeaponData>();
    const Ref<WeaponConfig> row = weapon ? weapon->weaponConfig() : nullptr;
    // The view is switched either way, so an item without a weapon row, such as a material, shows
    // its name and no figures.
    stats->object()->SetActive(static_cast<bool>(row));
    if (row) stats->SetValues(*row);
  }
  // The stack and its storage as they were at the hold: the list or the hero may have changed since.
  const Handle<SurvivalItemStorage> storage = list->storage();
  const Handle<Unit> hero = activeUnit_;
  bubble->ShowDeleteButton({this, [this, item, storage, hero, bubble] {
                              // Between the hold and the press the item may have been used up or
                              // moved. It is then no longer in the storage, and the button only
                              // closes the bubble.
                              if (storage && storage->GetItemData().Contains(item)) {
                                if (hero && item->itemConfig() &&
                                    IsATypeOf(item->itemConfig()->itemType, SurvivalItemType::Equipable)) {
                                  // Unequipped before the removal, so the hero is not left holding
                                  // something that his storage has lost.
                                  UnequipIfHeld(*hero, item->id);
                                }
                                storage->RemoveItem(item);
                              }
                              if (bubble) bubble->CloseBubble();
                            }});
}

void EntityPanel::Inventory_ArrowButtonClicked(InventoryPopup&, int dir) {
  // The active hero changes first, since the popup and the camera below both take activeUnit_.
  OnSelectChanged(CharacterControlManager::Instance()->selectedSurvivalCharacters,
                  InGameMenuControl::Instance()->NewSelectIndex(dir));
  const Handle<InventoryPopup> popup =
      PopupManager::Instance()->GetPreloadPopup<InventoryPopup>(PopupManager::BACKPACK_POPUP_KEY);
  if (!popup) return;
  Ref<InventoryPopupInfo> info = popup->popupInfo.As<InventoryPopupInfo>();
  // The popup's own info is reused with only the unit replaced, which keeps the handlers set when
  // it was opened. If it holds no such info, a full one is built.
  if (info) {
    info->unit = activeUnit_;
  } else {
    info = MakeRef<InventoryPopupInfo>();
    info->unit = activeUnit_;
    info->onCellClicked = {this, &Self::Inventory_CellButtonClicked};
    info->onCellHeld = {this, &Self::Inventory_CellButtonHeld};
    // Set without counting the heroes, since it was an arrow that led here.
    info->onArrowButtonClicked = {this, &Self::Inventory_ArrowButtonClicked};
    info->onOwnerIconClicked = {this, &Self::Inventory_OwnerIconClicked};
  }
  popup->HandlePopupInfo(info);
  CameraGestureControl& camera = *CameraGestureControl::Instance();
  // The camera moves to the new hero only if it was already on a hero; focused elsewhere, or on
  // nothing, it is left alone.
  if (activeUnit_ && camera.FocusingEntity() && camera.FocusingEntity()->IsHero()) camera.FocusEntity(activeUnit_);
}

void EntityPanel::Inventory_OwnerIconClicked(InventoryPopup&) {
  if (CharacterControlManager::Instance()->IsAnySurvivalCharacterSelected() && activeUnit_) {
    CameraGestureControl::Instance()->FocusEntity(activeUnit_);
  }
}

// The exchange with the storage open beside the inventory.

void EntityPanel::ExtraStorage_CellButtonClicked(InventoryPopup& popup, int cellIndex, int) {
  const Handle<InventoryCellContainer> list = popup.Inventory();
  if (!list || cellIndex < 0 || cellIndex >= list->GetItemCount() || !activeUnit_) return;
  const Ref<SurvivalItemData> item = list->GetItemData(cellIndex);
  // A tap takes no materials out of the storage, and an item without a config row is refused
  // because its type cannot be told.
  if (!item->itemConfig() || item->itemConfig()->itemType == SurvivalItemType::Material) return;
  const SurvivalActorBehaviour* actor = activeUnit_->survivalActor.get();
  // Room is asked for a single piece, whatever the stack holds: a hero who cannot take even one
  // more of this item marks nothing.
  if (!actor || !actor->inventory || actor->inventory->IsInventoryFull(item->itemConfigId, 1)) return;
  list->FlipPendingTransfer(cellIndex);
  SendCommandButtonOnClick(true);
}

void EntityPanel::ToggleCampExchange() {
  PopupManager& popups = *PopupManager::Instance();
  // A second call while the popup is visible closes it, and needs neither a camp nor an active
  // hero for that.
  if (popups.IsPreloadPopupVisible(PopupManager::EXINVENTORY_POPUP_KEY)) {
    popups.HidePopup(popups.GetPreloadPopup<UIPopup>(PopupManager::EXINVENTORY_POPUP_KEY));
    return;
  }
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  if (!camp || !activeUnit_) return;
  const auto info = MakeRef<InventoryPopupInfo>();
  info->entity = camp->entity();
  // The camp is itself an item storage, so it fills this field directly, while the entity it
  // belongs to goes into the other.
  info->storage = camp;
  // Only taps are wired. Holding a cell, the arrows and the owner's icon are handled for the
  // hero's own inventory alone.
  info->onCellClicked = {this, &Self::ExtraStorage_CellButtonClicked};
  // Beside the hero's inventory rather than in its place, and closed with it when the heroes are let go.
  InGameMenuControl::Instance()->ShowFacilityPopup(PopupManager::EXINVENTORY_POPUP_KEY, info);
}

void EntityPanel::SendCommandButtonOnClick(bool checkList) {
  PopupManager& popups = *PopupManager::Instance();
  const Handle<InventoryPopup> heroPopup = popups.GetPreloadPopup<InventoryPopup>(PopupManager::BACKPACK_POPUP_KEY);
  const Handle<InventoryPopup> storagePopup =
      popups.GetPreloadPopup<InventoryPopup>(PopupManager::EXINVENTORY_POPUP_KEY);
  const Handle<InventoryCellContainer> heroList = heroPopup ? heroPopup->Inventory() : nullptr;
  const Handle<InventoryCellContainer> storageList = storagePopup ? storagePopup->Inventory() : nullptr;
  // With checkList set, a mark on either side is enough to go on. Without it the command can go
  // out with both lists empty.
  if (checkList && !(heroList && heroList->HasItemForTransfer()) &&
      !(storageList && storageList->HasItemForTransfer())) {
    return;
  }
  // The storage's popup has to have a storage behind it. The hero's list may be missing, and then
  // he simply gives nothing.
  if (!activeUnit_ || !activeUnit_->commandReceiver || !storagePopup || !storagePopup->Storage()) return;
  const Handle<Entity> storageEntity = storagePopup->Storage()->entity();
  // The hero's list is told whether the other side is the main camp when it gathers what he gives;
  // the storage's list is passed false whatever the storage.
  const bool toCamp = storageEntity && storageEntity->IsMainCamp();
  const InventoryCellContainer::Items take =
      storageList ? storageList->GetItemPandingForTransfer(false) : InventoryCellContainer::Items{};
  const InventoryCellContainer::Items give =
      heroList ? heroList->GetItemPandingForTransfer(toCamp) : InventoryCellContainer::Items{};
  // Both lists are seen from the hero: he takes what is marked in the storage and gives what is
  // marked in his own inventory.
  activeUnit_->commandReceiver->IssueMainCampInstantExchangeCommand(take, give);
}

}  // namespace tide
