/*
 * Joins the list of buildings, the chosen building and the row of workers into one panel, and
 * turns clicks into responses for whoever opened it. SetBuildModeData supplies the storage, the
 * worker count and the running constructions, and should come before the panel is shown, because
 * ShowContent builds the cells from them. A click on a building answers with its config, while the
 * marker button and the current worker's cell both answer with FindMarker. Clicks on busy workers
 * are handled here by highlighting the site and moving the camera.
 */
#include "game/ui/stage/building/building_mode_panel.h"

#include "engine/ui/controls/button.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/building_config.h"
#include "game/survival/facilities/construction.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/building/building_cell.h"
#include "game/ui/stage/building/building_views.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(BuildingModePanel) {
  FIELD(exitButton);
  FIELD(buildingSelectView);
  FIELD(buildingConstructView);
  FIELD(workerIdlingIcon);
  FIELD(workerCurrentIcon);
}

Event<>& BuildingModePanel::OnClickSelectedBuilding() { return buildingConstructView->onClickSelectedBuilding; }

void BuildingModePanel::Init() {
  // Handlers are added once only; a repeated Init would make each click answer twice.
  if (initialized()) return;
  Super::Init();
  buildingSelectView->buildingCellContainer->OnClickBuilding.Add(this, &Self::HandleOnClickBuildingCell);
  buildingConstructView->findMarkerButton->onClick.Add(this, &Self::HandleOnClickFindMarkerButton);
  buildingConstructView->workerCellContainer->CellButtonClicked.Add(this, &Self::HandleOnClickWorkerCell);
  exitButton->onClick.Add(this, &Self::HandleOnClickExitButton);
}

void BuildingModePanel::OnTeardown() {
  Super::OnTeardown();
  // The views or their controls may be gone before the panel, so each is checked before its
  // handler is removed.
  if (buildingSelectView && buildingSelectView->buildingCellContainer)
    buildingSelectView->buildingCellContainer->OnClickBuilding.Remove(this, &Self::HandleOnClickBuildingCell);
  if (buildingConstructView) {
    if (buildingConstructView->findMarkerButton)
      buildingConstructView->findMarkerButton->onClick.Remove(this, &Self::HandleOnClickFindMarkerButton);
    if (buildingConstructView->workerCellContainer)
      buildingConstructView->workerCellContainer->CellButtonClicked.Remove(this, &Self::HandleOnClickWorkerCell);
  }
  if (exitButton) exitButton->onClick.Remove(this, &Self::HandleOnClickExitButton);
}

void BuildingModePanel::ShowContent() {
  // Building mode lets the selection go; the card of a facility selected before it would stand over the list.
  if (InGameMenuControl::Exists()) InGameMenuControl::Instance()->HidePopupInPanel();
  // Cells are refreshed before the base class shows the content.
  ReloadResources();
  ReloadWorkers();
  EnableBuildingSelectView ? ShowBuildingSelectView() : HideBuildingSelectView();
  Super::ShowContent();
}

// Stores the data and updates the two counters, but reloads no cells; that takes ShowContent or
// the reload methods.
void BuildingModePanel::SetBuildModeData(const Ref<EntityConfig>& baseConfig, Handle<SurvivalItemStorage> storage,
                                         const List<Handle<Construction>>& constructions) {
  // The config must carry BaseStationParams, as the result is dereferenced unchecked.
  workerQuantity_ = baseConfig->GetParameters<EntityConfig::BaseStationParams>()->workerQuantity;
  buildingSelectView->buildingCellContainer->TargetStorage = storage;
  constructions_ = constructions;
  for (const Handle<Text> text : {buildingSelectView->workerLeftText, buildingConstructView->workerLeftText})
    LocalizedTextExtensions::SetParameters(text, {workerQuantity_, constructions_.count()});
}

void BuildingModePanel::SetSelectedBuilding(const Ref<BuildingConfig>& config) {
  buildingConstructView->ShowSelectedBuildingCell(config->filter_type != BuildingFilterType::Transform);
  const Handle<BuildingCell> chosen = buildingConstructView->selectedbuildingCell;
  chosen->object()->SetActive(true);
  // The list's container is handed over for its TargetStorage and BaseLevel, though this cell is
  // not in the list. BaseLevel is the value from the last time the list was shown.
  chosen->Initialize(buildingSelectView->buildingCellContainer, *config);
}

void BuildingModePanel::ShowBuildingSelectView() { buildingSelectView->Show(); }

void BuildingModePanel::HideBuildingSelectView() { buildingSelectView->Hide(); }

// Rebuilds the cells already displayed, without applying the filter again, and scrolls the list to
// its start.
void BuildingModePanel::ReloadResources() { buildingSelectView->buildingCellContainer->ReloadCell(); }

void BuildingModePanel::ReloadWorkers() {
  OptionCellContainer& workers = *buildingConstructView->workerCellContainer;
  workers.optionInfos.clear();
  for (int worker = 0; worker < workerQuantity_; ++worker) workers.optionInfos.Add(WorkerOption(worker));
  // Has to equal the number of options before the reload, one cell for each worker.
  workers.numberOfCell = workerQuantity_;
  workers.ReloadCell();
}

// Constructions take the first cells, the next free worker is the current one and the rest idle.
// With four workers and two constructions, cells 0 and 1 show sites, 2 is current and 3 idles.
// When all are busy, no cell is current.
Ref<OptionCellInfo> BuildingModePanel::WorkerOption(int worker) const {
  const auto option = MakeRef<OptionCellInfo>();
  if (const Handle<Construction> site = constructions_.ElementAtSafe(worker)) {
    const Ref<EntityConfig> result = GameConfigManager::Instance()->entityConfig[site->resultId()];
    option->icon = UIResourceManager::Instance()->GetIcon(result->entityIcon);
    // Progress is a fraction, shown as a whole percentage.
    option->text = Format("{0:P0}", site->progress());
    return option;
  }
  option->isActive = worker == constructions_.count();
  option->icon = option->isActive ? workerCurrentIcon : workerIdlingIcon;
  option->text = LocalizationManager::Localize(option->isActive ? "worker_current" : "worker_idling");
  return option;
}

void BuildingModePanel::HandleOnClickBuildingCell(Ref<BuildingConfig> config) {
  BuildingModeEventArgs choice;
  // The action stays at its default, Build.
  choice.selectedConfig = std::move(config);
  SendRespond(choice);
}

void BuildingModePanel::HandleOnClickFindMarkerButton() {
  BuildingModeEventArgs choice;
  choice.controlAction = UIControlAction::FindMarker;
  SendRespond(choice);
}

void BuildingModePanel::HandleOnClickWorkerCell(int cellIndex, int /*buttonIndex*/) {
  // Goes through all the sites, so the highlight of an earlier click is switched off. A click on a
  // free worker matches none and clears them all.
  for (int i = 0; i < constructions_.count(); ++i)
    SelectionManager::Instance()->HighlightObject(RTSExtensions::GetRootEntity(constructions_[i]->object()),
                                                  i == cellIndex);
  if (cellIndex < constructions_.count()) {
    CameraGestureControl::Instance()->FocusPosition(constructions_[cellIndex]->object()->position());
  } else if (cellIndex == constructions_.count() && cellIndex < workerQuantity_) {
    HandleOnClickFindMarkerButton();
  }
}

}  // namespace tide
