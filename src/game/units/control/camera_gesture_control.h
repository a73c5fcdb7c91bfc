#pragma once

#include "game/core/singleton.h"
#include "game/units/control/gesture_type.h"

namespace tide {

class Camera;
class Entity;
class FogOfWar;
class Gesture;
class ScreenTransformGesture;
class Timer;
struct RaycastHit;

struct CameraGestureSettings {
  REFLECTED_STRUCT(CameraGestureSettings)

  float DefaultZoom = 1;
  float ZoomInLimit = 0.6f;
  float ZoomOutLimit = 2;
  /// The radius of the wider cast that picks what the finger narrowly missed.
  float SelectOverlapSize = 0.6f;
  /// The names of the layers that can be picked, the preferred one first.
  List<std::string> SelectLayerOrder;
};

/// What a save point keeps of the camera.
class CameraData : public Record {
  REFLECTED(CameraData, Record)

 public:
  Vec3 position;
  /// Where a scripted move may return to; infinite for none.
  Vec3 previousPosition = Vec3::infinity;
  /// For both, 0 or less means none.
  float zoom = -1;
  float previousZoom = -1;
};

/// Something that can be touched although it is no entity.
class ICameraGestureControlSelectable {
 public:
  virtual ~ICameraGestureControlSelectable() = default;
  virtual bool IsSelectable() const = 0;
  virtual void OnTouch() = 0;
};

/// The rig that carries a stage's camera. It reports what the player touches, and pans, turns, zooms, follows an
/// entity or flies to a point. Gestures are off until they are enabled.
class CameraGestureControl : public Singleton<CameraGestureControl> {
  REFLECTED(CameraGestureControl, Singleton<CameraGestureControl>)

 public:
  struct Pick {
    Handle<SceneObject> object;
    Vec3 point;
  };

  /// The touched object or none, the kind of touch, the world point and the screen position.
  Event<Handle<SceneObject>, GestureType, Vec3, Vec2> OnTouchObject;
  /// A touch picked an object, or a drag moved on.
  Event<GestureType> OnTirggleContol;
  /// Whether a follow started or ended.
  Event<bool> OnFocusEntity;
  Event<float> OnZoom;
  /// With the zoom level that it came to rest at.
  Event<float> OnZoomEnded;

  // Touch.
  bool gestureEnabled() const { return gestureEnabled_; }
  void EnableGesture(bool enable);
  bool allowTransformGesture() const { return allowTransformGesture_; }
  /// Takes effect at once, even while the other gestures are off.
  void EnableTransformGesture(bool enable);
  void CancelGesture();
  bool IsDragged() const { return isDragged_; }
  /// The press in progress began on a facility marker.
  bool IsDraggingObject() const { return isDraggingObject_; }
  /// What a touch there would pick. Whatever lies in complete fog counts as floor.
  Pick RayCastHitObject(Vec2 screenPosition) const;

  // Follow and flight.
  Handle<Entity> FocusingEntity() const { return focusingEntity_; }
  void FocusEntity(Handle<Entity> entity);
  void UnfocusEntity();
  /// Also ends a follow.
  void FocusPosition(Vec3 position);
  /// In real seconds. With none, the rig is there at once and the routine takes one frame.
  Routine FlyToPosition(Vec3 position, float duration);

  // Zoom: a factor on the camera's field of view or size, so that smaller is closer.
  float zoom() const { return zoom_; }
  void Zoom(float step) { SetZoom(zoom_ + step); }
  /// Also raises `OnZoomEnded`.
  void ZoomInstant(float step);
  /// In real seconds.
  Routine ZoomTo(float target, float duration);

  Vec3 CalculateFloorWorldPosition(Vec2 screenPosition) const;
  /// At least 10 pixels inside every edge of the screen.
  bool IsTargetInViewFrustum(Handle<SceneObject> target) const;

  // Set in the template.
  Handle<Camera> camera;
  Handle<FogOfWar> fogOfWar;
  Handle<ScreenTransformGesture> transformGesture;
  Handle<Gesture> releaseGesture;
  Handle<Gesture> longPressGesture;
  Handle<Gesture> pressGesture;
  Handle<Gesture> tapGesture;
  Handle<Gesture> doubleTapGesture;
  CameraGestureSettings cameraGestureSettings;
  Curve cameraFlyingCurve = Curve::EaseInOut(0, 0, 1, 1);
  /// A press goes to the touched `ICameraGestureControlSelectable` instead of to `OnTouchObject`.
  bool overrideOnTouch = false;

  /// Narrows what can be touched, when set.
  std::function<bool(const RaycastHit&)> RaycastHitPredicate;
  Ref<CameraData> cameraData = MakeRef<CameraData>();

 protected:
  void SingletonInitialize() override;
  void OnFrame() override;

 private:
  List<Handle<Gesture>> gestures() const;
  void OnPressed(Gesture& gesture);
  void OnLongPressed(Gesture& gesture);
  void OnReleased(Gesture& gesture);
  void OnTapped(Gesture& gesture);
  void OnDoubleTapped(Gesture& gesture);
  void OnTransformed();
  void OnHold();
  void StopHolding();
  void ForgetTouch();
  void Pan();
  void ReportUnlessDragged(const Gesture& gesture, GestureType type);
  Handle<SceneObject> Report(GestureType type);
  std::optional<RaycastHit> FindHit(const Ray& ray) const;
  std::optional<RaycastHit> PreferredHit(List<RaycastHit> hits) const;
  bool IsHiddenInFog(Handle<SceneObject> object) const;
  void SetZoom(float zoom);
  void UpdateZoom();
  void OnSaveGameData();
  void OnSaveRestore();

  float zoom_ = 1;
  float origFieldOfView_ = 0;
  float origOrthSize_ = 0;
  bool gestureEnabled_ = false;
  bool allowTransformGesture_ = true;
  bool isZooming_ = false;
  bool isDragged_ = false;
  bool isDraggingObject_ = false;
  bool focusing_ = false;
  Vec2 lastPos_;
  GestureType lastGestureType_ = GestureType::None;
  Handle<SceneObject> pressedObject_;
  Ref<Timer> onHoldTimer_;
  Handle<Entity> focusingEntity_;
  int focusingUseCount_ = 0;
  Map<int, int> selectLayerOrderIndexedMap_;
  LayerMask selectableLayerMask_;
};

}  // namespace tide
