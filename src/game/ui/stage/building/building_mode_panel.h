#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class BuildingConfig;
class Construction;
class EntityConfig;
class SurvivalItemStorage;

/// The screen of building mode: the list of buildings, the chosen one, and the base's workers.
class BuildingModePanel : public UIPanel {
  REFLECTED(BuildingModePanel, UIPanel)

 public:
  MEMBER_ENUM(UIControlAction, Build, FindMarker);

  /// The player wants to go back to the list.
  Event<> OnClickSelectedBuilding;

  void SetBuildModeData(const Ref<EntityConfig>& baseConfig, Handle<SurvivalItemStorage> storage,
                        const List<Handle<Construction>>& constructions);
  void SetSelectedBuilding(const Ref<BuildingConfig>& config);
  void ShowBuildingSelectView();
  void HideBuildingSelectView();
  void ReloadResources();
  void ReloadWorkers();

  /// Whether showing the panel shows the list.
  bool EnableBuildingSelectView = true;
};

class BuildingModeEventArgs : public UIEventArgs {
 public:
  /// None for `FindMarker`.
  Ref<BuildingConfig> selectedConfig;
  BuildingModePanel::UIControlAction controlAction = BuildingModePanel::UIControlAction::Build;
};

}  // namespace tide
