#include "game/units/control/camera_gesture_control.h"

#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"

namespace tide {

REFLECT(CameraGestureControl) {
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

}  // namespace tide
