#pragma once

#include "engine/engine.h"

namespace tide {

class BuildingCell;
class BuildingCellContainer;
class Button;
class OptionCellContainer;
class Text;
class Toggle;

/// The list of buildings with its tabs and filters.
class BuildingSelectView : public Component {
  REFLECTED(BuildingSelectView, Component)

 public:
  /// A tab for each kind of building, then one for all.
  Handle<OptionCellContainer> optionCellContainer;
  Handle<BuildingCellContainer> buildingCellContainer;
  Handle<Toggle> onlyMetLevelToggle;
  Handle<Toggle> onlyBuildableToggle;
  Handle<Text> workerLeftText;

  int BaseLevel() const;
  Handle<BuildingCellContainer> BuildingCellContainer() const { return buildingCellContainer; }

  void Init() {}
  void Show();
  void Hide() { object()->SetActive(false); }
  /// Selects that tab, which applies the filter.
  void ChangenIventoryFilter(int idx);
  void HandleFilteringChanged();
  void HandleFilteringChanged(bool /*value*/) { HandleFilteringChanged(); }

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void HandleTabClicked(int /*cellIndex*/, int /*buttonIndex*/) { HandleFilteringChanged(); }
};

/// The chosen building and the base's workers.
class BuildingConstructView : public Component {
  REFLECTED(BuildingConstructView, Component)

 public:
  Event<> onClickSelectedBuilding;

  Handle<Text> workerLeftText;
  Handle<BuildingCell> selectedbuildingCell;
  Handle<SceneObject> ConstructionContent;
  Handle<Button> findMarkerButton;
  Handle<OptionCellContainer> workerCellContainer;

  Handle<BuildingCell> SelectedBuildingCell() const { return selectedbuildingCell; }
  Handle<OptionCellContainer> WorkerCellContainer() const { return workerCellContainer; }
  void ShowSelectedBuildingCell(bool visible) { ConstructionContent->SetActive(visible); }

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void HandleClickSelectedBuilding() { onClickSelectedBuilding.SafeInvoke(); }
};

}  // namespace tide
