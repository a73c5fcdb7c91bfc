/*
 * Shows the stacks of one storage in a cell list and passes taps on to whoever opened the popup; a
 * second, plainer popup lets a hero and the main camp exchange stacks. An info object brings the
 * storage and the callbacks, and SetStorage then moves the listeners to that storage, works out
 * the marks and fills the list. Hiding takes those listeners off, so a popup shown again needs
 * SetStorage before it follows changes. The exchange popup gathers taps in two item lists and
 * sends them as one command when it closes.
 */
#include "game/ui/stage/inventory/inventory_popup.h"

#include "engine/ui/controls/button.h"
#include "game/data/entities/entity_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/records/savable_object.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

/// The stacks that a running exchange command of the unit carries, into its inventory or away from it.
std::optional<List<Ref<SurvivalItemData>>> ExchangedItems(const Unit& unit, bool intoInventory) {
  // No value means that the unit runs no exchange or that its command has no list for that
  // direction; an empty list means an exchange without items. SetStorage for a unit passes this
  // difference on to the container.
  const auto exchange = unit.currentCommand().As<ExchangeResourceCommandArgs>();
  if (!exchange) return std::nullopt;
  const auto& items = intoInventory ? exchange->itemTransferToPlayerInventory : exchange->itemTransferToMainCamp;
  if (!items) return std::nullopt;
  return SavableListHelper::ToItemList(*items).Where([](const Ref<SurvivalItemData>& item) { return item != nullptr; });
}

void Flip(List<Ref<SurvivalItemData>>& list, const Ref<SurvivalItemData>& item) {
  // Remove reports whether the stack was in the list, so a second tap on the same stack takes it
  // back out.
  if (!list.Remove(item)) list.Add(item);
}

}  // namespace

REFLECT(InventoryPopup) {
  FIELD(inventory);
  FIELD(nameText);
  FIELD(infoGo);
  FIELD(invCountText);
}

void InventoryPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<InventoryPopupInfo> inventoryInfo = info.As<InventoryPopupInfo>();
  if (!inventoryInfo) return;
  if (inventoryInfo->storage) SetStorage(inventoryInfo->storage, inventoryInfo->itemTransfer);
  if (inventoryInfo->onCellClicked) OnCellClicked = inventoryInfo->onCellClicked;
  if (inventoryInfo->onCellHeld) OnCellHeld = inventoryInfo->onCellHeld;
  if (inventoryInfo->onCloseButtonClicked && backButton) {
    // Clear drops listeners of any owner, so the supplied action alone decides what the button
    // does. It is captured by value and does not depend on the info object.
    backButton->onClick.Clear();
    backButton->onClick.Add(this, [this, close = inventoryInfo->onCloseButtonClicked] { close.SafeInvoke(*this); });
  }
  RefreshCount();
}

void InventoryPopup::SetStorage(Handle<Unit> unit) {
  if (!unit || !unit->survivalActor) return;
  SetStorage(unit->survivalActor->inventory, ExchangedItems(*unit, false));
}

void InventoryPopup::SetStorage(Handle<SurvivalItemStorage> value, const std::optional<Items>& itemTransfer) {
  // The old storage is let go first, so setting the same one twice does not leave two listeners,
  // and a storage no longer shown cannot refresh the count.
  if (storage_) {
    storage_->StorageItemQuantityChanged.RemoveAll(this);
    storage_->StorageItemChanged.RemoveAll(this);
  }
  storage_ = value;
  if (!storage_) {
    inventory->SetStorage(nullptr, std::nullopt);
    return;
  }
  // The handler is virtual, so the override of a derived screen is the one called.
  storage_->StorageItemQuantityChanged.Add(this, &Self::Inventory_StorageItemQuantityChanged);
  // A whole stack that leaves, thrown away or moved to another storage, tells only this.
  storage_->StorageItemChanged.Add(this, &Self::OnStorageItemChanged);
  std::optional<Items> marked = itemTransfer;
  // For the camp, no list given means that the marks are gathered here. The emplaced list replaces
  // the old marks even when it stays empty, whereas no value could let the container keep them.
  // With one hero fetching two stacks and another idle, it holds those two.
  if (!marked && storage_.Is<SurvivalMainCamp>()) {
    // What heroes are on their way to take out of the camp.
    marked.emplace();
    for (const Handle<Unit> hero : CharacterControlManager::Instance()->survivalCharacters) {
      if (!hero) continue;
      if (const auto taken = ExchangedItems(*hero, true); taken && !taken->empty()) marked->AddRange(*taken);
    }
  }
  inventory->SetStorage(storage_, marked);
  if (infoGo) {
    const Handle<Entity> owner = storage_->entity();
    // By the name of the owner's row; its id is no text.
    if (nameText && owner && owner->entityConfig()) nameText->SetText(owner->entityConfig()->displayName());
    infoGo->SetActive(nameText != nullptr);
  }
  RefreshCount();
}

// Counts stacks against slots, so 7 stacks in an inventory of 10 read 7/10. A storage that is no
// hero inventory casts to null and leaves the text as it was.
void InventoryPopup::RefreshCount() {
  const Handle<SurvivalActorInventory> hero = storage_.As<SurvivalActorInventory>();
  if (invCountText && hero) {
    invCountText->SetText(fmt::format("{}/{}", hero->GetItemData().count(), hero->InventorySize));
  }
}

void InventoryPopup::Inventory_StorageItemQuantityChanged(SurvivalItemStorage&,
                                                          const StorageItemQuantityChangedEventArgs&) {
  RefreshCount();
}

void InventoryPopup::OnStorageItemChanged(SurvivalItemStorage&, const StorageItemChangedEventArgs&) { RefreshCount(); }

// Empties the list but keeps storage_, which HandleOnVisibilityChanged needs to take its listeners
// off.
void InventoryPopup::Hide() {
  inventory->SetStorage(nullptr, std::nullopt);
  Super::Hide();
}

void InventoryPopup::HandleOnVisibilityChanged() {
  Super::HandleOnVisibilityChanged();
  // The screens built on this one listen to the same list.
  inventory->CellButtonClicked.Remove(this, &Self::ForwardCellClicked);
  inventory->CellButtonHeld.Remove(this, &Self::ForwardCellHeld);
  // The handlers were just taken off, so a repeated notice of being visible cannot add them twice.
  if (Visibility()) {
    inventory->CellButtonClicked.Add(this, &Self::ForwardCellClicked);
    inventory->CellButtonHeld.Add(this, &Self::ForwardCellHeld);
  } else if (storage_) {
    storage_->StorageItemQuantityChanged.Remove(this, &Self::Inventory_StorageItemQuantityChanged);
    storage_->StorageItemChanged.Remove(this, &Self::OnStorageItemChanged);
  }
}

void InventoryPopup::ForwardCellClicked(int cellIndex, int buttonIndex) {
  // Invoked through a copy, since the callback may assign OnCellClicked anew while it is still
  // running.
  const Action<InventoryPopup&, int, int> clicked = OnCellClicked;
  clicked.SafeInvoke(*this, cellIndex, buttonIndex);
}

void InventoryPopup::ForwardCellHeld(int cellIndex, int buttonIndex) {
  const Action<InventoryPopup&, int, int> held = OnCellHeld;
  held.SafeInvoke(*this, cellIndex, buttonIndex);
}

REFLECT(InventoryMainCampExchangePopup) {
  FIELD(toggleGroupListener);
  FIELD(playerCharInventoryCellContainer);
  FIELD(mainCampCellContainer);
  METHOD(SendCommandButtonOnClick);
}

void InventoryMainCampExchangePopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<InventoryMainCampExchangePopupInfo> exchange = info.As<InventoryMainCampExchangePopupInfo>();
  if (!exchange) return;
  playerInventory = exchange->playerInventory;
  if (playerInventory && playerCharInventoryCellContainer) {
    playerCharInventoryCellContainer->SetStorage(playerInventory, std::nullopt);
    // A later info passes here again; without the removal one tap would flip its stack twice and
    // so change nothing.
    playerCharInventoryCellContainer->CellButtonClicked.RemoveAll(this);
    playerCharInventoryCellContainer->CellButtonClicked.Add(this,
                                                            &Self::PlayerCharInventoryCellContainer_CellButtonClicked);
  }
  mainCamp = exchange->mainCamp;
  if (mainCamp && mainCampCellContainer) {
    mainCampCellContainer->SetStorage(mainCamp, std::nullopt);
    mainCampCellContainer->CellButtonClicked.RemoveAll(this);
    mainCampCellContainer->CellButtonClicked.Add(this, &Self::MainCampCellContainer_CellButtonClicked);
  }
  survivalActor = exchange->survivalActor;
}

void InventoryMainCampExchangePopup::PlayerCharInventoryCellContainer_CellButtonClicked(int cellIndex, int) {
  // The choice is kept by stack and not by cell index, so a re-sorted list does not change what is
  // sent.
  Flip(itemTransferToMainCamp, playerCharInventoryCellContainer->GetItemData(cellIndex));
}

void InventoryMainCampExchangePopup::MainCampCellContainer_CellButtonClicked(int cellIndex, int) {
  Flip(itemTransferToPlayerInventory, mainCampCellContainer->GetItemData(cellIndex));
}

void InventoryMainCampExchangePopup::SendCommandButtonOnClick() {
  const Handle<Unit> unit = survivalActor ? survivalActor->unit() : nullptr;
  if (!unit || !unit->commandReceiver) return;
  // The first list goes to the hero and the second to the camp; both are passed on even when
  // empty.
  unit->commandReceiver->IssueMainCampInstantExchangeCommand(itemTransferToPlayerInventory, itemTransferToMainCamp);
}

void InventoryMainCampExchangePopup::CloseButtonOnClick() {
  SendCommandButtonOnClick();
  Super::CloseButtonOnClick();
}

void InventoryMainCampExchangePopup::HandleOnVisibilityChanged() {
  Super::HandleOnVisibilityChanged();
  if (!toggleGroupListener) return;
  // Removed in both cases, so hiding detaches and showing again does not attach twice.
  toggleGroupListener->onToggleOn.RemoveAll(this);
  if (Visibility()) toggleGroupListener->onToggleOn.Add(this, &Self::OnTabToggled);
}

void InventoryMainCampExchangePopup::OnTabToggled(int index) { Log::Info("[Inventory] tab {}", index); }

}  // namespace tide
