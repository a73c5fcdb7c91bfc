/*
 * Turns clicks on two buttons into camera zoom steps and redraws both buttons to match the zoom
 * limits. They are refreshed on waking, after each click and whenever the camera control reports a
 * zoom.
 */
#include "game/ui/framework/controls/zoom_buttons.h"

#include "engine/ui/controls/button.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

REFLECT(ZoomButtons) {
  FIELD(zoomInButton);
  FIELD(zoomOutButton);
}

void ZoomButtons::OnWake() {
  zoomInButton->onClick.Add(this, &ZoomButtons::HandleClickZoomInButton);
  zoomOutButton->onClick.Add(this, &ZoomButtons::HandleClickZoomOutButton);
  CameraGestureControl::Instance()->OnZoom.Add(this, &ZoomButtons::UpdateZoomButtons);
  UpdateZoomButtons();
}

void ZoomButtons::UpdateZoomButtons() {
  const CameraGestureControl& rig = *CameraGestureControl::Instance();
  // A smaller zoom value means closer in, so the lower limit bounds zooming in and the upper one
  // zooming out. At exactly a limit the button shows off.
  zoomInButton->GetComponent<GraphicSwitch>()->Switch(rig.zoom() > rig.cameraGestureSettings.ZoomInLimit);
  zoomOutButton->GetComponent<GraphicSwitch>()->Switch(rig.zoom() < rig.cameraGestureSettings.ZoomOutLimit);
}

void ZoomButtons::Zoom(float step) {
  CameraGestureControl::Instance()->ZoomInstant(step);
  UpdateZoomButtons();
}

}  // namespace tide
