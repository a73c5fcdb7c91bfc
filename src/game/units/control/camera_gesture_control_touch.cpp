/*
 * Turns recognized gestures into touch reports and camera movement. Press, long press, tap, double
 * tap and release store their screen position and go to `Report`, which picks the object there and
 * raises the events. Drags go to `OnTransformed`, which pans with one finger, turns and zooms with
 * two, and starts a timer that repeats hold reports until the touch ends. The handlers share
 * `isDragged_`, by which a drag turns its release into a drop and suppresses a tap or long press,
 * and `isDraggingObject_`, which keeps the rig still while a facility marker is dragged.
 */
#include "engine/fog/fog_of_war.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/global_var.h"
#include "game/core/timing/timer.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_terrain.h"

namespace tide {

namespace {

constexpr float kHoldInterval = 0.1f;

bool IsSelectable(Handle<SceneObject> object) {
  // An entity decides for itself; the component is consulted just for objects that belong to none.
  if (const Handle<Entity> entity = RTSExtensions::GetRootEntity(object)) return entity->isSelectable();
  const auto selectable = object->GetComponent<ICameraGestureControlSelectable>();
  return selectable && selectable->IsSelectable();
}

/// False for a coordinate that is not a number.
bool IsOnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= Screen::width() && point.y <= Screen::height();
}

}  // namespace

List<Handle<Gesture>> CameraGestureControl::gestures() const {
  const List<Handle<Gesture>> all{transformGesture, releaseGesture, longPressGesture,
                                  pressGesture,     tapGesture,     doubleTapGesture};
  return all.Where([](Handle<Gesture> gesture) { return static_cast<bool>(gesture); });
}

void CameraGestureControl::EnableGesture(bool enable) {
  if (enable && gestureEnabled_) return;
  gestureEnabled_ = enable;
  // Removing first keeps a handler from being added twice, since the transform gesture may already
  // be listened to while the others are off.
  for (const Handle<Gesture>& gesture : gestures()) gesture->Recognized.RemoveAll(this);
  if (!enable) {
    ForgetTouch();
    return;
  }
  // The drag setting outlives a disable, so enabling again restores the last choice.
  EnableTransformGesture(allowTransformGesture_);
  const auto listen = [this](Handle<Gesture> gesture, void (CameraGestureControl::*handler)(Gesture&)) {
    if (gesture) gesture->Recognized.Add(this, handler);
  };
  listen(releaseGesture, &CameraGestureControl::OnReleased);
  listen(longPressGesture, &CameraGestureControl::OnLongPressed);
  listen(pressGesture, &CameraGestureControl::OnPressed);
  listen(tapGesture, &CameraGestureControl::OnTapped);
  listen(doubleTapGesture, &CameraGestureControl::OnDoubleTapped);
}

void CameraGestureControl::EnableTransformGesture(bool enable) {
  // Stored even without a gesture to listen to, because `EnableGesture` reads it later.
  allowTransformGesture_ = enable;
  if (!transformGesture) return;
  transformGesture->Recognized.RemoveAll(this);
  if (enable) transformGesture->Recognized.Add(this, &CameraGestureControl::OnTransformed);
}

void CameraGestureControl::CancelGesture() {
  for (const Handle<Gesture>& gesture : gestures()) gesture->Cancel();
  ForgetTouch();
}

// No release will be heard of the touch in progress, so its holds must not go on, nor its drag swallow the next tap.
void CameraGestureControl::ForgetTouch() {
  StopHolding();
  isDragged_ = false;
  isDraggingObject_ = false;
}

void CameraGestureControl::OnPressed(Gesture& gesture) {
  // Must be set before `Report`, which picks at `lastPos_`.
  lastPos_ = gesture.screenPosition();
  lastGestureType_ = GestureType::Pressed;
  pressedObject_ = Report(GestureType::Pressed);
  if (pressedObject_ && GameUtils::IsFacilityMarker(pressedObject_)) isDraggingObject_ = true;
}

void CameraGestureControl::OnLongPressed(Gesture& gesture) { ReportUnlessDragged(gesture, GestureType::LongPressed); }

void CameraGestureControl::OnReleased(Gesture& gesture) {
  StopHolding();
  lastPos_ = gesture.screenPosition();
  isDraggingObject_ = false;
  if (isZooming_) {
    OnZoomEnded.SafeInvoke(zoom_);
    isZooming_ = false;
  }
  // Reads and clears the flag in one step, so the next touch starts without a drag. A drop leaves
  // `lastGestureType_` as it was.
  if (std::exchange(isDragged_, false)) {
    Report(GestureType::Drop);
    return;
  }
  // Press, long press, release ends as `LPReleased`; press, release ends as `Released`.
  lastGestureType_ = lastGestureType_ == GestureType::LongPressed ? GestureType::LPReleased : GestureType::Released;
  Report(lastGestureType_);
}

void CameraGestureControl::OnTapped(Gesture& gesture) {
  isDraggingObject_ = false;
  ReportUnlessDragged(gesture, GestureType::Tapped);
}

void CameraGestureControl::OnDoubleTapped(Gesture& gesture) { ReportUnlessDragged(gesture, GestureType::DoubleTapped); }

void CameraGestureControl::OnTransformed() {
  // A drag calls this many times, but one timer serves the whole touch.
  if (!onHoldTimer_) {
    onHoldTimer_ = Timer::StartSimpleTimerForever({this, &CameraGestureControl::OnHold}, kHoldInterval);
  }
  OnTirggleContol.SafeInvoke(GestureType::Transform);
  if (transformGesture->pointerCount() == 2) {
    object()->SetRotation(object()->rotation() * Quat::AngleAxis(transformGesture->deltaRotation(), Vec3::up));
    isZooming_ = true;
    // Spreading the fingers gives a scale above 1 and so a negative step: 1.25 at zoom 1 leads to
    // 0.75, which is closer.
    Zoom(1 - transformGesture->deltaScale());
  } else {
    Pan();
  }
  isDragged_ = true;
}

void CameraGestureControl::Pan() {
  const Vec2 screenPosition = transformGesture->screenPosition();
  const Vec3 current = CalculateFloorWorldPosition(screenPosition);
  if (!isDraggingObject_) {
    const Vec3 previous = CalculateFloorWorldPosition(transformGesture->previousScreenPosition());
    // Shifting the rig by the difference keeps the same floor point under the finger: if it slid
    // from x = 5 to x = 3, the rig moves by +2, and the finger is over 5 again. Both points must
    // be computed before the rig moves. The map's bounds then limit the result.
    object()->SetPosition(MapTerrain::Instance()->cameraBounds().ClosestPoint(position() + (previous - current)));
    // Otherwise the follow would undo the pan in the next frame.
    UnfocusEntity();
  }
  OnTouchObject.SafeInvoke(nullptr, GestureType::Transform, current, screenPosition);
}

// Driven by the timer, so a finger that rests during a drag is still reported. Unlike `Report`, it
// raises the event even when nothing was picked.
void CameraGestureControl::OnHold() {
  const Vec2 screenPosition = transformGesture->screenPosition();
  const Pick pick = RayCastHitObject(screenPosition);
  OnTouchObject.SafeInvoke(pick.object, GestureType::Hold, pick.point, screenPosition);
}

void CameraGestureControl::StopHolding() {
  if (onHoldTimer_) onHoldTimer_->Stop();
  // An empty handle is what lets `OnTransformed` start a timer for the next drag.
  onHoldTimer_ = nullptr;
}

void CameraGestureControl::ReportUnlessDragged(const Gesture& gesture, GestureType type) {
  // The drag is used up here: it swallows one report, and the one after it goes through.
  if (std::exchange(isDragged_, false)) return;
  lastPos_ = gesture.screenPosition();
  lastGestureType_ = type;
  Report(type);
}

Handle<SceneObject> CameraGestureControl::Report(GestureType type) {
  const Pick pick = RayCastHitObject(lastPos_);
  if (!pick.object) return nullptr;
  OnTirggleContol.SafeInvoke(type);
  if (!overrideOnTouch) {
    OnTouchObject.SafeInvoke(pick.object, type, pick.point, camera->WorldToScreenPoint(pick.point).xy());
  } else if (type == GestureType::Pressed) {
    // With the override on, other kinds of touch still raise `OnTirggleContol` but reach no
    // object.
    if (const auto selectable = pick.object->GetComponent<ICameraGestureControlSelectable>()) selectable->OnTouch();
  }
  return pick.object;
}

CameraGestureControl::Pick CameraGestureControl::RayCastHitObject(Vec2 screenPosition) const {
  if (!IsOnScreen(screenPosition)) return {};
  const std::optional<RaycastHit> hit = FindHit(camera->ScreenPointToRay(screenPosition));
  if (!hit) return {};
  // The hit point stays that of the hidden object; just the object is replaced by the floor.
  return {IsHiddenInFog(hit->object()) ? MapTerrain::Instance()->floor() : hit->object(), hit->point};
}

std::optional<RaycastHit> CameraGestureControl::FindHit(const Ray& ray) const {
  const float length = camera->farClipPlane - camera->nearClipPlane;
  // Tries the exact ray first, then the wider sphere, then the floor, so that a near miss never
  // beats a direct hit and the floor counts only when nothing selectable was found.
  if (const auto hit = PreferredHit(Physics::RaycastAll(ray, length, selectableLayerMask_))) return hit;
  const float radius = cameraGestureSettings.SelectOverlapSize;
  if (const auto hit = PreferredHit(Physics::SphereCastAll(ray, radius, length, selectableLayerMask_))) return hit;
  const std::optional<RaycastHit> floor = Physics::Raycast(ray, length, GlobalVar::LayerMasks::floorLayer());
  if (floor && RaycastHitPredicate && !RaycastHitPredicate(*floor)) return std::nullopt;
  return floor;
}

// Takes its own copy of the hits, which it filters and sorts.
std::optional<RaycastHit> CameraGestureControl::PreferredHit(List<RaycastHit> hits) const {
  hits.RemoveAll([this](const RaycastHit& hit) {
    return (RaycastHitPredicate && !RaycastHitPredicate(hit)) || !IsSelectable(hit.object());
  });
  if (hits.empty()) return std::nullopt;
  hits.SortBy([this](const RaycastHit& hit) {
    // Layer rank comes before distance: a hit of rank 0 at distance 30 wins over one of rank 1 at
    // distance 5. The mask of both casts is built from the same names as the ranks, so each hit's
    // layer has one.
    return std::pair(selectLayerOrderIndexedMap_.Get(hit.object()->layer()), hit.distance);
  });
  return hits.front();
}

bool CameraGestureControl::IsHiddenInFog(Handle<SceneObject> object) const {
  if (!fogOfWar || !fogOfWar->enabled()) return false;
  if (GameUtils::IsFloor(object) || GameUtils::IsFacilityMarker(object)) return false;
  // Judged by the object's own position, not by the point that was touched.
  return fogOfWar->IsInCompleteFog(object->position());
}

}  // namespace tide
