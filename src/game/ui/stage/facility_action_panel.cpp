/*
 * Selection events choose the building, and OnFrame places the content over it. Selecting and
 * targeting both pass through Follow, while the deselect handler in the header clears the
 * building. The handlers only store the entity, so the position is worked out in one place.
 */
#include "game/ui/stage/facility_action_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(FacilityActionPanel) { FIELD(actionContent); }

void FacilityActionPanel::OnWake() {
  Super::OnWake();
  SelectionManager& selection = *SelectionManager::Instance();
  selection.EntitySelected.Add(this, &Self::OnEntitySelected);
  selection.EntityDeselected.Add(this, &Self::OnEntityDeselected);
  selection.EntityTargetChanged.Add(this, &Self::OnTargetChanged);
  // Looked up once, on waking; while CanvasRect is null OnFrame does nothing.
  if (const Handle<Canvas> canvas = UIResourceManager::Instance()->MainCanvas)
    CanvasRect = canvas->GetComponent<RectTransform>();
}

void FacilityActionPanel::OnTeardown() {
  // The manager can be gone before this panel, so it is asked for only while it exists.
  if (SelectionManager::Exists()) {
    SelectionManager& selection = *SelectionManager::Instance();
    selection.EntitySelected.Remove(this, &Self::OnEntitySelected);
    selection.EntityDeselected.Remove(this, &Self::OnEntityDeselected);
    selection.EntityTargetChanged.Remove(this, &Self::OnTargetChanged);
  }
  Super::OnTeardown();
}

void FacilityActionPanel::OnEntitySelected(SelectionManager&, const EntitySelectionEventArgs& e) { Follow(e.entity); }

void FacilityActionPanel::OnTargetChanged(SelectionManager&, const EntityTargetingEventArgs& e) { Follow(e.newTarget); }

void FacilityActionPanel::Follow(Handle<Entity> entity) {
  // A null target or an entity of another kind leaves the previous building in place.
  if (entity && entity->IsBuilding()) facilityEntity = entity;
}

void FacilityActionPanel::OnFrame() {
  if (!facilityEntity || !actionContent || !CanvasRect || !CameraGestureControl::Exists()) return;
  const Handle<Camera> camera = CameraGestureControl::Instance()->camera;
  if (!camera) return;
  const Vec3 viewport = camera->WorldToViewportPoint(facilityEntity->object()->position());
  const Vec2 size = CanvasRect->size();
  // Viewport coordinates run from 0 to 1 from the lower left corner; taking off half the canvas
  // counts from its centre. On a canvas 1000 wide, 0.75 gives 750 - 500 = 250.
  actionContent->SetAnchoredPosition({viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2});
}

}  // namespace tide
