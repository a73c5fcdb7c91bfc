#include "game/units/control/camera_gesture_control.h"

#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"

namespace tide {

REFLECT(CameraGestureControl) {
  FIELD(cameraFlyingCurve);
  FIELD(camera);
  FIELD(fogOfWar);
}

void CameraGestureControl::FocusPosition(Vec3 position) { object()->SetPosition(position); }

bool CameraGestureControl::IsTargetInViewFrustum(Handle<SceneObject> target) const {
  constexpr float kMargin = 10;
  const Vec3 point = camera->WorldToScreenPoint(target->position());
  return point.x >= kMargin && point.y >= kMargin && point.x + kMargin <= Screen::width() &&
         point.y + kMargin <= Screen::height();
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

}  // namespace tide
