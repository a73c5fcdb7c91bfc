/*
 * Holds the two halves of building mode: a list with tabs and toggles, and a view for the chosen
 * building. The select view turns its tab and both toggles into one FilterData and leaves the
 * filtering to the cell container. Show refreshes the base level and the buildings first, then
 * restores the previous tab. The construct view listens to the button of the chosen cell.
 */
#include "game/ui/stage/building/building_views.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/building_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/stage/building/building_cell.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

namespace {

/// Every kind but the transformation of the base.
constexpr int kListedTypes = 0b111;

}  // namespace

REFLECT(BuildingSelectView) {
  FIELD(optionCellContainer);
  FIELD(buildingCellContainer);
  FIELD(onlyMetLevelToggle);
  FIELD(onlyBuildableToggle);
  FIELD(workerLeftText);
}

REFLECT(BuildingConstructView) {
  FIELD(workerLeftText);
  FIELD(selectedbuildingCell);
  FIELD(ConstructionContent);
  FIELD(findMarkerButton);
  FIELD(workerCellContainer);
}

void BuildingSelectView::OnWake() {
  for (const Handle<Toggle>& toggle : {onlyMetLevelToggle, onlyBuildableToggle})
    toggle->onValueChanged.Add(this, static_cast<void (Self::*)(bool)>(&Self::HandleFilteringChanged));
  optionCellContainer->CellButtonClicked.Add(this, &Self::HandleTabClicked);
}

void BuildingSelectView::OnTeardown() {
  for (const Handle<Toggle>& toggle : {onlyMetLevelToggle, onlyBuildableToggle}) {
    if (toggle) toggle->onValueChanged.Remove(this, static_cast<void (Self::*)(bool)>(&Self::HandleFilteringChanged));
  }
  if (optionCellContainer) optionCellContainer->CellButtonClicked.Remove(this, &Self::HandleTabClicked);
}

int BuildingSelectView::BaseLevel() const { return StageDataManager::Instance()->BaseLevel(); }

void BuildingSelectView::ChangenIventoryFilter(int idx) { optionCellContainer->Select(idx); }

void BuildingSelectView::Show() {
  object()->SetActive(true);
  // Set before the reload, because each cell reads it for its level lock.
  buildingCellContainer->BaseLevel = BaseLevel();
  // FilterItemData does nothing until this is set, so it has to precede the tab selection.
  buildingCellContainer->availableBuildings = GameConfigManager::Instance()->buildingConfig.GetValues();
  buildingCellContainer->ReloadCell();
  optionCellContainer->ReloadCell();
  optionCellContainer->SelectPrevious();
}

void BuildingSelectView::HandleFilteringChanged() {
  // A negative index, with no tab selected yet, falls back to the first tab.
  const int tab = std::max(optionCellContainer->LastSelectedCellIndex(), 0);
  // The last tab lists all the usual kinds. With four tabs, tab 1 gives the mask 0b010 and tab 3
  // gives 0b111; a mask of 0 would also let base transformations through.
  buildingCellContainer->FilterItemData({
      .level = onlyMetLevelToggle->isOn() ? BaseLevel() : -1,
      .buildingTypes = tab < optionCellContainer->numberOfCell - 1 ? 1 << tab : kListedTypes,
      .onlyAvailable = onlyBuildableToggle->isOn(),
  });
}

void BuildingConstructView::OnWake() {
  // The chosen cell must have a button at index 0 by the time this view wakes.
  selectedbuildingCell->GetButton(0)->onClick.Add(this, &Self::HandleClickSelectedBuilding);
}

void BuildingConstructView::OnTeardown() {
  if (selectedbuildingCell && selectedbuildingCell->GetButton(0))
    selectedbuildingCell->GetButton(0)->onClick.Remove(this, &Self::HandleClickSelectedBuilding);
}

}  // namespace tide
