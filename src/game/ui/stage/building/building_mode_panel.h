#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class BuildingConfig;
class BuildingConstructView;
class BuildingSelectView;
class Construction;
class EntityConfig;
class Sprite;
class SurvivalItemStorage;
struct OptionCellInfo;

/// The screen of building mode: the list of buildings, the chosen one, and the base's workers.
class BuildingModePanel : public UIPanel {
  REFLECTED(BuildingModePanel, UIPanel)

 public:
  MEMBER_ENUM(UIControlAction, Build, FindMarker);

  Handle<Button> exitButton;
  Handle<BuildingSelectView> buildingSelectView;
  Handle<BuildingConstructView> buildingConstructView;
  Ref<Sprite> workerIdlingIcon;
  /// Of the worker who takes the next construction.
  Ref<Sprite> workerCurrentIcon;
  /// Whether showing the panel shows the list.
  bool EnableBuildingSelectView = true;

  /// The player wants to go back to the list.
  Event<>& OnClickSelectedBuilding();

  void SetBuildModeData(const Ref<EntityConfig>& baseConfig, Handle<SurvivalItemStorage> storage,
                        const List<Handle<Construction>>& constructions);
  void SetSelectedBuilding(const Ref<BuildingConfig>& config);
  void ShowBuildingSelectView();
  void HideBuildingSelectView();
  void ReloadResources();
  void ReloadWorkers();
  int workerQuantity() const { return workerQuantity_; }
  const List<Handle<Construction>>& constructions() const { return constructions_; }

  void Init() override;
  void ShowContent() override;

 protected:
  void OnTeardown() override;

 private:
  void HandleOnClickExitButton() { HandleOnClickCloseAction(); }
  Ref<OptionCellInfo> WorkerOption(int worker) const;
  void HandleOnClickBuildingCell(Ref<BuildingConfig> config);
  void HandleOnClickFindMarkerButton();
  void HandleOnClickWorkerCell(int cellIndex, int buttonIndex);

  int workerQuantity_ = 0;
  List<Handle<Construction>> constructions_;
};

class BuildingModeEventArgs : public UIEventArgs {
 public:
  /// None for `FindMarker`.
  Ref<BuildingConfig> selectedConfig;
  BuildingModePanel::UIControlAction controlAction = BuildingModePanel::UIControlAction::Build;
};

}  // namespace tide
