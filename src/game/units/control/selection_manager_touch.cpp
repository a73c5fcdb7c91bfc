/*
 * Routes touch gestures by the current selection mode. A tap becomes a selection, a target or a
 * position, while in building mode it is press, drag and release that count, moving a facility
 * marker over the grid. A normal tap weighs what was hit against who is selected before it changes
 * the selection or gives a command.
 */
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide {

void SelectionManager::HandleOnTouchObject(Handle<SceneObject> go, GestureType gType, Vec3 hitPoint, Vec2) {
  if (gType == GestureType::Tapped) {
    HandleTap(go, hitPoint);
  } else if (gType == GestureType::DoubleTapped) {
    // The taps themselves have been handled one by one; this only tells the entity's screens.
    const Handle<Entity> entity = go ? RTSExtensions::GetRootEntity(go) : nullptr;
    if (selectionMode_ == SelectionMode::Normal && entity && !entity->isDead())
      EntityDoubleTapped.Invoke(*this, {entity});
  } else if (selectionMode_ == SelectionMode::Building) {
    HandleFacilityMarker(go, gType, hitPoint);
  }
}

void SelectionManager::HandleTap(Handle<SceneObject> go, Vec3 hitPoint) {
  if (!go) return;
  debug_last_pos = hitPoint;
  const Handle<Entity> entity = RTSExtensions::GetRootEntity(go);
  switch (selectionMode_) {
    case SelectionMode::Normal: HandleNormalTap(go, hitPoint); break;
    case SelectionMode::SelectEntity: SelectEntity(entity, true, true); break;
    case SelectionMode::SelectEntityAsTarget:
      // A tap that meets no entity is dropped here, since SetTarget would take null as an order to
      // clear the target.
      if (entity && !GameUtils::IsFloor(go)) SetTarget(entity, issueCommand);
      break;
    case SelectionMode::SelectPositionAsTarget: SetPosition(hitPoint, issueCommand); break;
    case SelectionMode::Building: break;
  }
}

void SelectionManager::HandleNormalTap(Handle<SceneObject> go, Vec3 hitPoint) {
  const List<Handle<Unit>>& characters = CharacterControlManager::Instance()->selectedCharacters;
  if (GameUtils::IsFloor(go)) {
    // With characters selected the floor is a place to go; with none, tapping it clears the
    // selection.
    characters.empty() ? DeselectAllEntities() : SetPosition(hitPoint, true);
    return;
  }
  const Handle<Entity> entity = RTSExtensions::GetRootEntity(go);
  if (!entity) return;

  const bool onlyTheCar = characters.count() == 1 && characters[0]->IsMainCampCar();
  const bool ownFacility = GameUtils::IsFacility(go) && entity->IsPlayerTeam();
  if (entity->IsPlayerControllable() && characters.count() > 1) {
    // Singles out one character: with three heroes selected, a tap on the second leaves that one
    // alone, where toggling would deselect it.
    SelectEntity(entity, true, true);
  } else if (characters.empty() || entity->IsPlayerControllable() || onlyTheCar || ownFacility) {
    ToggleEntity(entity);
  } else {
    // With a single hero selected, a tap on a resource it cannot attack ends here, and
    // DoObjectCommand makes it a collect command.
    SetTarget(entity, true);
  }
}

void SelectionManager::HandleFacilityMarker(Handle<SceneObject> go, GestureType gType, Vec3 hitPoint) {
  switch (gType) {
    case GestureType::Pressed:
      // A release beside the floor is not reported, so the last marker may still be held.
      selected_facility_marker_ = go ? go->GetComponent<FacilityMarker>() : nullptr;
      if (!selected_facility_marker_) break;
      // Keeps the marker from jumping under the finger: pressed at cell (7, 4) with the marker at
      // (5, 3), the offset is (2, 1), and a drag to (10, 6) puts the marker at (8, 5).
      selectedFacilityMarkerOffset_ =
          BuildingModeManager::WorldToGrid(hitPoint) - selected_facility_marker_->lastGridPosition;
      break;
    case GestureType::Transform:
      if (selected_facility_marker_) {
        const Vec2Int cell = BuildingModeManager::WorldToGrid(hitPoint) - selectedFacilityMarkerOffset_;
        // The grid's second coordinate is the world's z; the height is 0.
        selected_facility_marker_->SetPosition(Vec3(cell.x, 0, cell.y) * BuildingModeManager::GRID_SIZE, false);
      }
      break;
    case GestureType::Released:
    case GestureType::LPReleased:
    case GestureType::Drop: selected_facility_marker_ = nullptr; break;
    default: break;
  }
}

}  // namespace tide
