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

  void Show();
  void Hide() { object()->SetActive(false); }

 protected:
  void OnWake() override;

 private:
  void HandleFilteringChanged();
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

  void ShowSelectedBuildingCell(bool visible) { ConstructionContent->SetActive(visible); }

 protected:
  void OnWake() override;
};

}  // namespace tide
