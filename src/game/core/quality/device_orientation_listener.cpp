/*
 * Polls the screen's orientation in an endless routine and raises the event when it differs from
 * the last one seen.
 */
#include "game/core/quality/device_orientation_listener.h"

namespace tide {

REFLECT(DeviceOrientationListener) { METHOD(SimulateOrientationChange); }

Routine DeviceOrientationListener::Watch() {
  screenOrientation_ = Display::orientation();
  while (true) {
    co_await WaitSeconds(1);
    const ScreenOrientation orientation = Display::orientation();
    if (orientation == screenOrientation_) continue;
    // Raised before the field is updated, so handlers still read the previous orientation from
    // screenOrientation().
    DeviceOrientationChanged.SafeInvoke(*this, {});
    screenOrientation_ = orientation;
    Log::Info("Orientation changed");
  }
}

}  // namespace tide
