#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class EntityCommandCellContainer;
class EntityManager;
class SelectionManager;
class StageDataManager;
class Text;
struct EntityEventArgs;
struct EntitySelectionEventArgs;

/// The stage screen's command bar: decides whose commands the grid shows, and holds the build-mode button.
class EntityCommandPanel : public UIPanel {
  REFLECTED(EntityCommandPanel, UIPanel)

 public:
  /// Its first button enters building mode.
  Handle<SceneObject> buildModeButton;
  Handle<Text> buildModeWorkerCountText;
  Handle<EntityCommandCellContainer> cellContainer;

  /// The selection, or the main camp when nothing is selected.
  void UpdateCellContainer();
  /// Back to the top level, built anew.
  void ReloadCellContainer();
  /// Sites under construction against the base's workers.
  void UpdateWorkerCountText();
  bool HandleBackButton() override;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnEntityCreated(EntityManager& registry, const EntityEventArgs& e);
  void OnEntityDisappearing(EntityManager& registry, const EntityEventArgs& e);
  void OnSelectionChanged(SelectionManager& selection, const EntitySelectionEventArgs& e);
  void OnCommandAvailabilityUpdated(StageDataManager&) { ReloadCellContainer(); }
  void OnClickBuildMode();
};

}  // namespace tide
