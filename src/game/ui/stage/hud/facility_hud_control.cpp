/*
 * Ties facility displays to selection, production and the base station. On entity creation the
 * base control makes the display, subscribes to the selection and calls InitFacilityHUDAction.
 * Each derived control first runs the base version, which sets `facilityHUD_`, then adds its
 * buttons, finds its facility and hands it to FollowProgress. From then on production events drive
 * the ring, selection events open and close the buttons, and a button opens the popup, whose
 * hiding deselects the entity and the workers.
 */
#include "game/ui/stage/hud/facility_hud_control.h"

#include "game/core/property_changing_notifier.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/special_production_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/hud/facility_hud.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// ShowQueueProgress uses these as indexes into the display's actions, so the upgrade button has to
// stand first in the list and the product button second.
constexpr int kUpgradeAction = 0;
constexpr int kProductAction = 1;

}  // namespace

REFLECT(FacilityHudControl) {}

void FacilityHudControl::OnEntityCreated() {
  // Comes first because it sets `entity_` and `hud_`, which the steps below read.
  Super::OnEntityCreated();
  // Removed before it is added, so that a second creation does not subscribe twice.
  SelectionManager::Instance()->EntityTargetChanged.Remove(this, &Self::HandleOnEntityTargetChanged);
  SelectionManager::Instance()->EntityTargetChanged.Add(this, &Self::HandleOnEntityTargetChanged);
  isTutorial_ = !PlayerSaveManager::Instance()->TutorialPassed();
  if (entity_)
    PropertyChangingNotifier::Instance()->ListenToProperty<bool>(entity_, "Selected", {this, &Self::UpdateSelected});
  InitFacilityHUDAction();
}

void FacilityHudControl::OnTeardown() {
  // The managers may be gone before this component, hence the checks before each Instance call.
  if (SelectionManager::Exists()) {
    SelectionManager::Instance()->EntityTargetChanged.Remove(this, &Self::HandleOnEntityTargetChanged);
  }
  if (entity_ && PropertyChangingNotifier::Exists()) {
    PropertyChangingNotifier::Instance()->UnlistenToProperty<bool>(entity_, "Selected", {this, &Self::UpdateSelected});
  }
  ListenToBaseStation(false);
  // Following none only detaches from the current facility.
  FollowProgress(nullptr);
  Super::OnTeardown();
}

// Moves the ring's subscriptions from the old facility to the new one. `onStart` is kept because
// the same action is needed to remove it later. It serves queue changes too, so it has to cope
// with an empty queue.
void FacilityHudControl::FollowProgress(Handle<SurvivalProductionFacility> facility, const Action<>& onStart) {
  if (progressFacility_) {
    SurvivalProductionFacility& followed = *progressFacility_;
    followed.OnProgressStart.Remove(progressStart_);
    followed.OnQueueChanged.Remove(progressStart_);
    followed.OnProgressChanged.Remove(this, &Self::OnProgressChanged);
    followed.OnProgressEnd.Remove(this, &Self::OnProgressEnd);
  }
  progressFacility_ = facility;
  progressStart_ = onStart;
  if (!facility) return;
  facility->OnProgressStart.Add(onStart);
  facility->OnQueueChanged.Add(onStart);
  facility->OnProgressChanged.Add(this, &Self::OnProgressChanged);
  facility->OnProgressEnd.Add(this, &Self::OnProgressEnd);
}

void FacilityHudControl::OnProgressChanged(float progress) {
  if (facilityHUD_) facilityHUD_->UpdateProgress(progress);
}

// While something is still queued, the ring stays and takes on the facility's present progress. It
// ends only with an empty queue.
void FacilityHudControl::OnProgressEnd() {
  if (!facilityHUD_ || !progressFacility_) return;
  if (progressFacility_->productionQueue().empty()) return facilityHUD_->EndProgress();
  facilityHUD_->UpdateProgress(progressFacility_->progress());
}

void FacilityHudControl::InitFacilityHUDAction() {
  facilityHUD_ = hud_.As<FacilityHUD>();
  // Detaches from the old station before the handle is replaced. In a scene without a base the
  // handle stays none, and the second call does nothing.
  ListenToBaseStation(false);
  baseStation_ = nullptr;
  if (const Handle<Entity> base = EntityManager::Instance()->BaseStation()) {
    baseStation_ = base->GetComponentInChildren<SurvivalBaseStation>();
  }
  ListenToBaseStation(true);
}

// Hides the display when the station starts to open or close, but shows it only when an opening
// completes. After a close it therefore stays hidden until the next opening is done.
void FacilityHudControl::ListenToBaseStation(bool listen) {
  if (!baseStation_) return;
  baseStation_->StartOpen.Remove(this, &Self::HideWithBaseStation);
  baseStation_->StartClose.Remove(this, &Self::HideWithBaseStation);
  baseStation_->OpenCompleted.Remove(this, &Self::ShowWithBaseStation);
  if (!listen) return;
  baseStation_->StartOpen.Add(this, &Self::HideWithBaseStation);
  baseStation_->StartClose.Add(this, &Self::HideWithBaseStation);
  baseStation_->OpenCompleted.Add(this, &Self::ShowWithBaseStation);
}

// Switches the whole object off, leaving the fan's open state and the progress index as they were.
void FacilityHudControl::SetHudVisible(bool visible) {
  if (facilityHUD_) facilityHUD_->object()->SetActive(visible);
}

// Every facility's control hears the change. The one that is targeted opens its buttons, and the
// others close theirs only if they are open.
void FacilityHudControl::HandleOnEntityTargetChanged(SelectionManager&, const EntityTargetingEventArgs& args) {
  if (!hud_) return;
  if (entity_ && args.newTarget == entity_) {
    ShowActions(true);
  } else if (hud_->ShowingSelectPanel) {
    ShowActions(false);
  }
}

void FacilityHudControl::UpdateSelected(Object&, const PropertyChangingExtendedEventArgs<bool>& args) {
  ShowActions(args.newValue);
}

void FacilityHudControl::ShowActions(bool show) {
  if (hud_) hud_->ShowAntions(show);
}

void FacilityHudControl::ShowFicilityPopup() { OpenFacilityPopup(false); }

// Takes two steps. With the buttons closed, as when only the progress button shows, a press
// selects the entity, or makes it the target if characters are selected. With the buttons open,
// the press opens the popup.
void FacilityHudControl::OpenFacilityPopup(bool onlyUpgrade) {
  if (hud_ && hud_->ShowingSelectPanel) {
    const Handle<UIPopup> popup = InGameMenuControl::Instance()->ShowFacilityPopup(entity_, onlyUpgrade, false);
    // The popup may be none, and then nothing is deselected later.
    if (popup) popup->OnPopupHide({this, [this] { HandleHideFacilityPopup(); }});
    return;
  }
  if (!entity_) return;
  if (CharacterControlManager::Instance()->selectedCharacters.empty()) {
    SelectionManager::Instance()->SelectEntity(entity_, true, true);
  } else {
    SelectionManager::Instance()->SetTarget(entity_, true);
  }
}

// Undoes the selection. The derived versions call this first and then release their workers.
void FacilityHudControl::HandleHideFacilityPopup() {
  if (entity_) SelectionManager::Instance()->DeselectEntity(entity_);
}

void FacilityHudControl::DeselectWorkers(const SurvivalProductionFacility* facility) {
  if (!facility || !facility->currentRecipe()) return;
  // Loops over a copy, so that the worker list may change while characters are deselected. Without
  // a current recipe nobody is released.
  for (const Handle<SurvivalActorBehaviour>& worker : facility->workerList().Copy()) {
    if (worker) CharacterControlManager::Instance()->DeselectCharacter(worker->unit());
  }
}

// An upgrade is told from other work by the type of the current recipe.
bool FacilityHudControl::IsUpgradeFirst(const SurvivalProductionFacility& facility) {
  return facility.currentRecipe().Is<FacilityUpgradeConfig>();
}

// An upgrade with one product behind it makes a count of 2, so this is false and the popup opens
// as usual.
bool FacilityHudControl::IsOnlyUpgrading(const SurvivalProductionFacility& facility) {
  return facility.productionQueue().count() == 1 && IsUpgradeFirst(facility);
}

void FacilityHudControl::ShowQueueProgress(const SurvivalProductionFacility& facility) {
  if (!facilityHUD_) return;
  // Must come before UpdateProgress, which writes to the button that StartProgress has recorded.
  facilityHUD_->StartProgress(IsUpgradeFirst(facility) ? kUpgradeAction : kProductAction);
  facilityHUD_->UpdateProgress(facility.progress());
}

// The workbench.

REFLECT(CraftingFacilityHudControl) { FIELD(craftingIcon); }

void CraftingFacilityHudControl::InitFacilityHUDAction() {
  Super::InitFacilityHUDAction();
  if (!facilityHUD_) return;
  // The template's own first action is the upgrade.
  if (!facilityHUD_->actions.empty()) facilityHUD_->actions[0]->Init({this, &Self::OpenUpgradeMenu});
  // Behind a single template button this one gets list index 1, which is the index that
  // ShowQueueProgress uses for products.
  facilityHUD_->AddAction(craftingIcon, {this, &Self::ShowFicilityPopup}, 0)->object()->SetName("Crafting");
  facilityHUD_->ShowAntions(false);
  productionFacility_ = entity_ ? entity_->GetComponentInChildren<SurvivalProductionFacility>() : nullptr;
  FollowProgress(productionFacility_, {this, &Self::OnProgressStart});
  // Work that began before the display was made gets its ring here.
  if (productionFacility_ && !productionFacility_->productionQueue().empty()) ShowQueueProgress(*productionFacility_);
}

// Reached from both starts and queue changes, so a queue that has been emptied ends the ring.
void CraftingFacilityHudControl::OnProgressStart() {
  if (!facilityHUD_ || !productionFacility_) return;
  if (productionFacility_->productionQueue().empty()) return facilityHUD_->EndProgress();
  ShowQueueProgress(*productionFacility_);
}

// Shows a message instead of the popup while an upgrade is the only thing queued. With the buttons
// closed the check is passed over, since the base call then only selects or targets.
void CraftingFacilityHudControl::ShowFicilityPopup() {
  if (hud_ && hud_->ShowingSelectPanel && productionFacility_ && IsOnlyUpgrading(*productionFacility_)) {
    PopupManager::Instance()->ShowMessagePopup("msg_craft_fail_upgrading_title", "msg_craft_fail_upgrading", nullptr,
                                               nullptr, true);
    return;
  }
  Super::ShowFicilityPopup();
}

void CraftingFacilityHudControl::OpenUpgradeMenu() { OpenFacilityPopup(true); }

void CraftingFacilityHudControl::HandleHideFacilityPopup() {
  Super::HandleHideFacilityPopup();
  DeselectWorkers(productionFacility_.get());
}

void CraftingFacilityHudControl::OnTeardown() { Super::OnTeardown(); }

// The transformation facility.

REFLECT(TransformationFacilityHudControl) {
  FIELD(upgradeIcon);
  FIELD(transformIcon);
}

// Subscribes on waking, which does not depend on the entity's creation. Until the transform button
// exists, the handler finds no action and does nothing.
void TransformationFacilityHudControl::OnWake() {
  Super::OnWake();
  CharacterControlManager& characters = *CharacterControlManager::Instance();
  characters.SurvivalCharacterSelected.Add(this, &Self::OnCharacterSelectionChanged);
  characters.SurvivalCharacterDeselected.Add(this, &Self::OnCharacterSelectionChanged);
}

void TransformationFacilityHudControl::InitFacilityHUDAction() {
  Super::InitFacilityHUDAction();
  if (!facilityHUD_) return;
  // The 1 and 2 are points of the fan, not list indexes.
  facilityHUD_->AddAction(upgradeIcon, {this, &Self::ShowFicilityPopup}, 1)->object()->SetName("Upgrade");
  transformAction_ = facilityHUD_->AddAction(transformIcon, {this, &Self::TransformToBaseStation}, 2);
  transformAction_->object()->SetName("Transform");
  facilityHUD_->ShowAntions(false);
  transformationFacility_ = entity_ ? entity_->GetComponentInChildren<SurvivalTransformationFacility>() : nullptr;
  FollowProgress(transformationFacility_, {this, &Self::OnProgressStart});
  // Has to wait until `transformationFacility_` is set, because IsUpgrading reads it.
  RefreshTransformAction();
  if (transformationFacility_ && !transformationFacility_->productionQueue().empty()) {
    ShowQueueProgress(*transformationFacility_);
  }
}

// The queue is checked first, so the recipe is looked at only when there is work.
bool TransformationFacilityHudControl::IsUpgrading() const {
  return transformationFacility_ && !transformationFacility_->productionQueue().empty() &&
         IsUpgradeFirst(*transformationFacility_);
}

void TransformationFacilityHudControl::OnCharacterSelectionChanged(CharacterControlManager&,
                                                                   const CharacterSelectionEventArgs&) {
  RefreshTransformAction();
}

// Blocks the transform button during an upgrade. It is worked out anew on initialisation, on
// selection changes and on starts or queue changes.
void TransformationFacilityHudControl::RefreshTransformAction() {
  if (transformAction_) transformAction_->SetInteractable(!IsUpgrading(), true);
}

void TransformationFacilityHudControl::TransformToBaseStation() {
  if (!transformationFacility_) return;
  // Asked again on the press, since the button's state is refreshed only by events.
  if (IsUpgrading()) {
    PopupManager::Instance()->ShowMessagePopup("msg_transform_fail_upgrading_title", "msg_transform_fail_upgrading",
                                               nullptr, nullptr, true);
    return;
  }
  // A facility without such a recipe ignores the press.
  if (const auto recipe = transformationFacility_->transformToCarRecipe()) {
    transformationFacility_->AddRecipeToQueue(recipe, SurvivalMainCamp::Instance());
  }
}

void TransformationFacilityHudControl::OnProgressStart() {
  // Refreshed even when the queue is empty, so that the button can be used again once no upgrade
  // is left.
  RefreshTransformAction();
  if (transformationFacility_ && !transformationFacility_->productionQueue().empty()) {
    ShowQueueProgress(*transformationFacility_);
  }
}

void TransformationFacilityHudControl::HandleHideFacilityPopup() {
  Super::HandleHideFacilityPopup();
  DeselectWorkers(transformationFacility_.get());
}

void TransformationFacilityHudControl::OnTeardown() {
  // These subscriptions date from waking, so they are withdrawn here and not by the base.
  if (CharacterControlManager::Exists()) {
    CharacterControlManager& characters = *CharacterControlManager::Instance();
    characters.SurvivalCharacterSelected.Remove(this, &Self::OnCharacterSelectionChanged);
    characters.SurvivalCharacterDeselected.Remove(this, &Self::OnCharacterSelectionChanged);
  }
  Super::OnTeardown();
}

// The wreck.

REFLECT(RepairableHudControl) { FIELD(repairIcon); }

void RepairableHudControl::InitFacilityHUDAction() {
  Super::InitFacilityHUDAction();
  if (!facilityHUD_) return;
  // A wreck has nothing to upgrade: its one action opens the repair screen and carries the repair's ring.
  facilityHUD_->AddAction(repairIcon, {this, &Self::ShowFicilityPopup}, 0)->object()->SetName("Repair");
  facilityHUD_->ShowAntions(false);
  repairable_ = entity_ ? entity_->GetComponentInChildren<SurvivalRepairable>() : nullptr;
  FollowProgress(repairable_, {this, &Self::OnProgressStart});
  // Called directly to set the ring for the present state, whether a repair is already running or
  // the queue is empty.
  OnProgressStart();
}

void RepairableHudControl::OnProgressStart() {
  if (!facilityHUD_ || !repairable_) return;
  if (repairable_->productionQueue().empty()) return facilityHUD_->EndProgress();
  // Uses index 0 outright, because ShowQueueProgress would choose index 1 for anything but an
  // upgrade, and the repair button is the only one added here.
  facilityHUD_->StartProgress(0);
  facilityHUD_->UpdateProgress(repairable_->progress());
}

// The entity is deselected first, then the workers of a repair in progress.
void RepairableHudControl::HandleHideFacilityPopup() {
  Super::HandleHideFacilityPopup();
  DeselectWorkers(repairable_.get());
}

void RepairableHudControl::OnTeardown() { Super::OnTeardown(); }

}  // namespace tide
