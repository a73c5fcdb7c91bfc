/*
 * Moves and zooms the stage's camera rig, follows an entity with it, and keeps its position and
 * zoom in the stage's save. A follow is state that `OnFrame` applies frame by frame, while flights
 * and timed zooms are routines that move a little and then wait for the next frame. `Zoom`,
 * `ZoomInstant` and `ZoomTo` go through `SetZoom`, which clamps the factor, and `UpdateZoom`,
 * which applies it and tells listeners. `SingletonInitialize` has to run first: it records the
 * lens values that zoom scales and builds the layer tables that picking reads.
 */
#include "game/units/control/camera_gesture_control.h"

#include "engine/fog/fog_of_war.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/map/map_terrain.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {
// Saving and restoring must agree on this key. After a change, what earlier saves hold under the
// old one is no longer found.
constexpr const char* kSaveKey = "CameraData";
}

REFLECT(CameraGestureSettings) {
  FIELD(DefaultZoom);
  FIELD(ZoomInLimit);
  FIELD(ZoomOutLimit);
  FIELD(SelectOverlapSize);
  FIELD(SelectLayerOrder);
}

REFLECT(CameraData) {
  FIELD(position);
  FIELD(previousPosition);
  FIELD(zoom);
  FIELD(previousZoom);
}

REFLECT(CameraGestureControl) {
  FIELD(camera);
  FIELD(fogOfWar);
  FIELD(transformGesture);
  FIELD(releaseGesture);
  FIELD(longPressGesture);
  FIELD(pressGesture);
  FIELD(tapGesture);
  FIELD(doubleTapGesture);
  FIELD(cameraGestureSettings);
  FIELD(cameraFlyingCurve);
  FIELD(overrideOnTouch);
}

void CameraGestureControl::SingletonInitialize() {
  for (const std::string& name : cameraGestureSettings.SelectLayerOrder) {
    // The rank is the map's size before the insertion, so the first name gets 0 and the second 1.
    // A repeated name keeps its first rank.
    selectLayerOrderIndexedMap_.TryAdd(Layers::IndexOf(name), selectLayerOrderIndexedMap_.count());
    selectableLayerMask_ = selectableLayerMask_ | LayerMask::Of({name});
  }
  // A scene without a rig gets a bare one when it is first asked for, which has no view to keep.
  if (!camera) return;
  // Zoom multiplies these values, so they must be read before the first zoom alters the camera.
  origFieldOfView_ = camera->fieldOfView;
  origOrthSize_ = camera->orthographicSize;
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  saves->SaveGameData.Add(this, &CameraGestureControl::OnSaveGameData);
  saves->AddSaveRestoreRoutine<&CameraGestureControl::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::CameraGestureControl);
}

void CameraGestureControl::OnFrame() {
  // A pooled entity is never destroyed: its object comes back as another entity.
  if (focusingEntity_ && focusingEntity_->useCount() == focusingUseCount_) {
    object()->SetPosition(focusingEntity_->object()->position());
  } else if (focusing_) {
    // Reached when the followed entity is gone or its use count has changed. Clearing `focusing_`
    // in there keeps this from running again every frame.
    UnfocusEntity();
  }
}

void CameraGestureControl::FocusEntity(Handle<Entity> entity) {
  if (!entity) return;
  OnFocusEntity.SafeInvoke(true);
  focusingEntity_ = entity;
  focusingUseCount_ = entity->useCount();
  focusing_ = true;
  entity->SetFocusing(true);
}

void CameraGestureControl::UnfocusEntity() {
  // Goes over a copy, so that a change to the list of the living during the loop cannot disturb
  // it.
  for (const Handle<Unit>& hero : CharacterControlManager::Instance()->aliveSurvivalCharacters.Copy()) {
    if (hero) hero->SetFocusing(false);
  }
  focusing_ = false;
  if (focusingEntity_) focusingEntity_->SetFocusing(false);
  focusingEntity_ = nullptr;
  OnFocusEntity.SafeInvoke(false);
}

void CameraGestureControl::FocusPosition(Vec3 position) {
  object()->SetPosition(position);
  // With a follow still on, the next `OnFrame` would put the rig back on the entity.
  UnfocusEntity();
}

Routine CameraGestureControl::FlyToPosition(Vec3 position, float duration) {
  if (Approximately(duration, 0)) {
    object()->SetPosition(position);
    co_await NextFrame();
    co_return;
  }
  const Vec3 start = object()->position();
  for (float time = 0; time < duration;) {
    time += Time::unscaledDelta();
    object()->SetPosition(Lerp(start, position, cameraFlyingCurve.Evaluate(time / duration)));
    co_await NextFrame();
  }
}

void CameraGestureControl::SetZoom(float zoom) {
  zoom_ = Clamp(zoom, cameraGestureSettings.ZoomInLimit, cameraGestureSettings.ZoomOutLimit);
  UpdateZoom();
}

void CameraGestureControl::UpdateZoom() {
  if (camera->orthographic) {
    // Scales the recorded size, not the current one, so repeated calls do not compound: a size of
    // 10 at zoom 1.5 gives 15, however often it is applied.
    camera->orthographicSize = zoom_ * origOrthSize_;
  } else {
    camera->fieldOfView = zoom_ * origFieldOfView_;
  }
  OnZoom.SafeInvoke(zoom_);
}

void CameraGestureControl::ZoomInstant(float step) {
  Zoom(step);
  OnZoomEnded.SafeInvoke(zoom_);
}

Routine CameraGestureControl::ZoomTo(float target, float duration) {
  if (Approximately(duration, 0)) {
    SetZoom(target);
    co_return;
  }
  const float start = zoom_;
  for (float time = 0; time < duration;) {
    time += Time::unscaledDelta();
    // The clamp applies at each step. From 1 to a target of 3 with a limit of 2, the zoom reaches
    // 2 at half time and stays there.
    SetZoom(Lerp(start, target, time / duration));
    co_await NextFrame();
  }
}

Vec3 CameraGestureControl::CalculateFloorWorldPosition(Vec2 screenPosition) const {
  const Ray ray = camera->ScreenPointToRay(screenPosition);
  // A ray that misses the floor plane yields distance 0, which is the ray's own origin.
  return ray.GetPoint(MapTerrain::Instance()->floorPlane.Raycast(ray).value_or(0));
}

bool CameraGestureControl::IsTargetInViewFrustum(Handle<SceneObject> target) const {
  constexpr float kMargin = 10;
  if (!camera) return false;
  const Vec3 point = camera->WorldToScreenPoint(target->position());
  return point.x >= kMargin && point.y >= kMargin && point.x + kMargin <= Screen::width() &&
         point.y + kMargin <= Screen::height();
}

void CameraGestureControl::OnSaveGameData() {
  cameraData->position = position();
  cameraData->zoom = zoom_;
  StageSaveManager::Instance()->SaveGeneralData(kSaveKey, cameraData);
}

void CameraGestureControl::OnSaveRestore() {
  cameraData = StageSaveManager::Instance()->GetGeneralData<CameraData>(kSaveKey);
  object()->SetPosition(cameraData->position);
  // A record without a zoom holds -1 and gets the default level instead.
  if (cameraData->zoom > 0) {
    SetZoom(cameraData->zoom);
    OnZoomEnded.SafeInvoke(zoom_);
  } else {
    zoom_ = cameraGestureSettings.DefaultZoom;
    UpdateZoom();
  }
}

}  // namespace tide
