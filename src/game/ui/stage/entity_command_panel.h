#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Entity;
class EntityCommandCellContainer;
class EntityManager;
class SelectionManager;
class StageDataManager;
class Text;
struct EntityEventArgs;
struct EntitySelectionEventArgs;
struct EntityStateChangedEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// The stage screen's command bar: decides whose commands the grid shows, rebuilds the grid when their commands may
/// have changed, and holds the build-mode button with the count of sites under way.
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
  /// Never adds the handler twice.
  void ListenEntityEvent(Handle<Entity> entity, bool listen);
  /// Leaves a submenu through its Cancel button.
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
  void OnEntityStateChanged(Entity& entity, const EntityStateChangedEventArgs& e);
  void OnBaseLevelChanged(Object& sender, const PropertyChangingExtendedEventArgs<int>& e) { UpdateWorkerCountText(); }
};

}  // namespace tide
