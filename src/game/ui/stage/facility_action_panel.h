/*
 * Declares the panel that ties one building to one piece of content: selection events write the
 * building and the frame update reads it.
 */
#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Entity;
class RectTransform;
class SelectionManager;
struct EntitySelectionEventArgs;
struct EntityTargetingEventArgs;

/// Keeps its content over the selected building as the camera moves.
class FacilityActionPanel : public UIPanel {
  REFLECTED(FacilityActionPanel, UIPanel)

 public:
  Handle<Entity> facilityEntity;
  Handle<RectTransform> actionContent;
  /// The main canvas.
  Handle<RectTransform> CanvasRect;

 protected:
  void OnWake() override;
  void OnTeardown() override;
  void OnFrame() override;

 private:
  void OnEntitySelected(SelectionManager&, const EntitySelectionEventArgs& e);
  // Clears the building whichever entity was deselected; OnFrame then returns early and leaves the
  // content where it was.
  void OnEntityDeselected(SelectionManager&, const EntitySelectionEventArgs&) { facilityEntity = nullptr; }
  void OnTargetChanged(SelectionManager&, const EntityTargetingEventArgs& e);
  void Follow(Handle<Entity> entity);
};

}  // namespace tide
