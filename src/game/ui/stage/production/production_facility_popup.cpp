/*
 * Runs one facility's production screen: the opening info names a storage and a facility, a tapped
 * recipe fills the material and detail views, and the production button puts that recipe on the
 * facility's queue. HandlePopupInfo sets the storage before SetFacility, which moves the event
 * subscriptions and refills the recipe and queue lists. Facility events redraw the queue, while
 * storage events, heard between Show and Hide, redraw the recipes and materials. The upgrade view
 * works on the same facility, storage and units, and its upgrade goes into the same queue.
 */
#include "game/ui/stage/production/production_facility_popup.h"

#include "engine/ui/controls/button.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/menus/items/item_info_view.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/production/production_lists.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(ProductionFacilityPopup) {
  FIELD(productionCellContainer);
  FIELD(productionQueueCellContainer);
  FIELD(productionMatCellContainer);
  FIELD(itemViewGO);
  FIELD(itemInfoView);
  FIELD(noRecipeHint);
  FIELD(facilityInfoView);
  FIELD(productionButton);
  FIELD(upgradeBtn);
  FIELD(filterBtn);
  FIELD(filterIconSwitch);
  METHOD(HandleOnClickProductionButton);
}

void ProductionFacilityPopup::ShowFailure(const std::string& title, const std::string& message) {
  PopupManager::Instance()->ShowMessagePopup(title, message, nullptr, {}, nullptr, true);
}

// The count is tested first, so entry 0 is read only when it exists. An upgrade with a recipe
// behind it gives false.
bool ProductionFacilityPopup::OnlyUpgradeQueued() const {
  return facility_ && facility_->productionQueue().count() == 1 &&
         facility_->productionQueue()[0].Is<FacilityUpgradeConfig>();
}

// Opening and closing.

void ProductionFacilityPopup::AddListener() {
  // These are single callbacks, assigned here and set to null in RemoveListener, unlike the events
  // below, which take handlers by owner. The facility view, upgrade button and filter button may
  // be missing; the production button and the recipe and queue containers are used unchecked and
  // must be set.
  if (facilityInfoView) {
    facilityInfoView->onClickBack = {this, &Self::FacilityInfoView_OnClickBack};
    facilityInfoView->onClickUpgrade = {this, &Self::FacilityInfoView_OnUpgrade};
  }
  if (upgradeBtn) upgradeBtn->onClick.Add(this, &Self::HandleUpgradeButtonOnClick);
  if (filterBtn) filterBtn->onClick.Add(this, [this] { HandleFilterButtonOnClick(); });
  productionButton->onClick.Add(this, [this] { HandleOnClickProductionButton(); });
  productionCellContainer->CellButtonClicked.Add(this,
                                                 [this](int cell, int button) { CellButtonClicked(cell, button); });
  productionQueueCellContainer->CellButtonClicked.Add(this, &Self::ProductionQueueCellContainer_CellButtonClicked);
  Super::AddListener();
}

void ProductionFacilityPopup::RemoveListener() {
  if (facilityInfoView) {
    facilityInfoView->onClickBack = nullptr;
    facilityInfoView->onClickUpgrade = nullptr;
  }
  for (const Handle<Button>& button : {upgradeBtn, filterBtn}) {
    if (button) button->onClick.RemoveAll(this);
  }
  productionButton->onClick.Clear();
  productionCellContainer->CellButtonClicked.RemoveAll(this);
  productionQueueCellContainer->CellButtonClicked.RemoveAll(this);
  // Given none, SetFacility drops the facility's two events and stops before it touches the lists.
  // RecipeSelected is kept for the next opening.
  SetFacility(nullptr);
  Super::RemoveListener();
}

void ProductionFacilityPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  // Info of another type gets the base handling and sets none of the fields below.
  const Ref<ProductionFacilityPopupInfo> production = info.As<ProductionFacilityPopupInfo>();
  if (!production) return;
  // Before the facility, whose recipe chosen again counts its materials in this storage.
  targetStorage = production->storage;
  SetFacility(production->facility);
  selectedUnits_ = production->selectedUnits;
  shouldSendCommand_ = production->shouldSendCommand;
  onlyUpgradeView = production->onlyUpgradeView;
  if (onlyUpgradeView) {
    if (itemViewGO) itemViewGO->SetActive(false);
    if (facilityInfoView) {
      facilityInfoView->object()->SetActive(true);
      facilityInfoView->SetFacilityInfo(targetStorage, facility_, selectedUnits_);
      facilityInfoView->Show();
    }
  } else {
    if (facilityInfoView) facilityInfoView->object()->SetActive(false);
    if (itemViewGO) itemViewGO->SetActive(true);
  }
  // Until a recipe is chosen the detail side has nothing to show.
  if (!RecipeSelected && itemInfoView) itemInfoView->SetEmpty();
  if (noRecipeHint) noRecipeHint->SetActive(!RecipeSelected);
}

void ProductionFacilityPopup::Show() {
  Super::Show();
  if (targetStorage) {
    // Removed first, so a second Show without a Hide between still leaves one subscription and one
    // redraw for each change.
    targetStorage->StorageItemChanged.RemoveAll(this);
    targetStorage->StorageItemChanged.Add(this, &Self::TargetStorage_ResourceQuantityChanged);
  }
}

void ProductionFacilityPopup::Hide() {
  Super::Hide();
  if (targetStorage) targetStorage->StorageItemChanged.RemoveAll(this);
}

bool ProductionFacilityPopup::HandleBackButtonClose() {
  PopupManager::Instance()->HidePopup(this);
  return true;
}

void ProductionFacilityPopup::SetFacility(Handle<SurvivalProductionFacility> value) {
  // The old facility's handlers go before the field is overwritten. This also avoids a double
  // subscription when the same facility is set again.
  if (facility_) {
    facility_->OnResetProgress.RemoveAll(this);
    facility_->OnProgressEnd.RemoveAll(this);
  }
  facility_ = value;
  if (!facility_) return;
  facility_->OnResetProgress.Add(this, &Self::HandleOnResetProgress);
  facility_->OnProgressEnd.Add(this, &Self::Facility_OnProgressEnd);
  productionCellContainer->SetAvailableRecipes(facility_->availableRecipe());
  productionCellContainer->ReloadCell();
  // The cells must be loaded by now, because SelectRecipe gives up on an empty list. A recipe kept
  // from an earlier showing wins over the list's own first choice; if the list does not hold it,
  // SelectRecipe takes cell 0.
  const Ref<ProductionConfig> chosen = RecipeSelected ? RecipeSelected : productionCellContainer->RecipeChosenAtFirst();
  if (chosen) productionCellContainer->SelectRecipe(chosen);
  productionQueueCellContainer->facility = facility_;
  productionQueueCellContainer->ReloadCell();
}

// The recipes.

void ProductionFacilityPopup::CellButtonClicked(int cellIndex, int) {
  selectedRecipeIndex = cellIndex;
  const Ref<ProductionConfig> recipe = productionCellContainer->GetRecipeAt(cellIndex);
  if (!recipe) return;
  RecipeSelected = recipe;
  productionMatCellContainer->SetRecipe(targetStorage, recipe);
  if (itemInfoView) itemInfoView->SetItemConfig(*recipe);
  productionButton->object()->SetActive(true);
  if (noRecipeHint) noRecipeHint->SetActive(false);
}

void ProductionFacilityPopup::HandleOnClickProductionButton() {
  const Ref<ProductionConfig> recipe = productionCellContainer->GetRecipeAt(selectedRecipeIndex);
  if (selectedRecipeIndex < 0 || !recipe || !facility_) return;
  // Missing materials are reported before CheckRecipe is asked, so a recipe that fails both tests
  // shows only this message.
  if (!targetStorage || !targetStorage->IsIngredientsEnough(*recipe)) {
    ShowFailure("msg_not_enough_materials_title", "msg_not_enough_materials");
    return;
  }
  if (!CheckRecipe(recipe)) return;
  facility_->AddRecipeToQueue(recipe, targetStorage);
  if (shouldSendCommand_) {
    // A unit that is gone or has no command receiver is skipped; the recipe stays queued either
    // way.
    for (const Handle<Unit> unit : selectedUnits_) {
      if (unit && unit->commandReceiver) unit->commandReceiver->IssueInteractWithFacilityCommand(facility_->entity());
    }
  }
  productionQueueCellContainer->ReloadCell();
  productionMatCellContainer->ReloadCell();
}

void ProductionFacilityPopup::ProductionQueueCellContainer_CellButtonClicked(int cellIndex, int) {
  // A cell stands for a group of equal entries, but the facility removes by queue position. With
  // A, A, B queued, cell 0 gives position 1 and cell 1 gives position 2; an empty cell gives -1
  // and is ignored.
  const int index = productionQueueCellContainer->FindLastRecipeIndex(cellIndex);
  if (index < 0 || !facility_) return;
  if (!facility_->RemoveRecipeFromQueue(targetStorage, index, true)) return;
  productionQueueCellContainer->ReloadCell();
  productionMatCellContainer->ReloadCell();
}

void ProductionFacilityPopup::TargetStorage_ResourceQuantityChanged(SurvivalItemStorage&,
                                                                    const StorageItemChangedEventArgs&) {
  // The choice is read before the cells are reloaded and made again afterwards, so a change of
  // stock does not lose it.
  const Ref<ProductionConfig> selected = productionCellContainer->FindSelectedRecipe();
  productionCellContainer->ReloadCell();
  if (selected) productionCellContainer->SelectRecipe(selected);
  productionMatCellContainer->ReloadCell();
}

void ProductionFacilityPopup::Facility_OnProgressEnd() {
  // A disabled upgrade button comes back once the queue is anything but the lone upgrade; an
  // enabled one is not touched.
  if (facilityInfoView && !facilityInfoView->buttonInteractable()) {
    facilityInfoView->SetButtonInteractable(!OnlyUpgradeQueued());
  }
  productionQueueCellContainer->ReloadCell();
}

void ProductionFacilityPopup::HandleOnResetProgress() { productionQueueCellContainer->ReloadCell(); }

void ProductionFacilityPopup::HandleFilterConfirmed(const FilterData&) {
  // If the filter has hidden the recipe, SelectRecipe does not find it and takes the first cell
  // instead.
  if (RecipeSelected) productionCellContainer->SelectRecipe(RecipeSelected);
}

// The upgrade.

void ProductionFacilityPopup::FacilityInfoView_OnClickBack() {
  // Back leads to the recipes only if the popup was not opened for the upgrade alone and the queue
  // holds more, or other, than the upgrade. Otherwise it closes the popup.
  if (!onlyUpgradeView && !OnlyUpgradeQueued()) {
    facilityInfoView->object()->SetActive(false);
    if (itemViewGO) itemViewGO->SetActive(true);
    return;
  }
  CloseButtonOnClick();
}

// The first check that fails decides the message, so their order matters. A facility without an
// upgrade ends silently, but only after the unit and queue checks have passed.
void ProductionFacilityPopup::FacilityInfoView_OnUpgrade() {
  if (!facility_) return;
  const Ref<FacilityUpgradeConfig> upgrade = facility_->GetUpgrade();
  if (selectedUnits_.empty()) return ShowFailure("msg_upgrade_fail_no_char_title", "msg_upgrade_fail_no_char");
  // Any entry blocks the upgrade, including the upgrade itself, so it cannot be queued twice from
  // here.
  if (!facility_->productionQueue().empty())
    return ShowFailure("msg_upgrade_fail_queue_title", "msg_upgrade_fail_queue");
  if (!upgrade) return;
  // The required level itself is enough: with a requirement of 3, level 2 is refused and level 3
  // passes.
  if (StageDataManager::Instance()->BaseLevel() < upgrade->baseLevelRequirement) {
    return ShowFailure("msg_base_required_level_title", "msg_base_required_level");
  }
  if (!targetStorage || !targetStorage->IsIngredientsEnough(*upgrade)) {
    return ShowFailure("msg_not_enough_upgrade_modules_title", "msg_not_enough_upgrade_modules");
  }
  facility_->AddRecipeToQueue(upgrade, targetStorage);
  // Unlike production, this sends the units without looking at shouldSendCommand_.
  for (const Handle<Unit> unit : selectedUnits_) {
    if (unit && unit->commandReceiver) unit->commandReceiver->IssueInteractWithFacilityCommand(facility_->entity());
  }
  CloseButtonOnClick();
}

}  // namespace tide
