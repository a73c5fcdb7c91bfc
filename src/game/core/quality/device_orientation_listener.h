/*
 * Tells subscribers that the screen's orientation has changed; the arguments are empty, so they
 * have to look up the new one themselves. The event comes from the routine started on the first
 * frame, or by hand from the simulation method, which leaves the stored orientation as it is.
 */
#pragma once

#include "engine/render/display.h"
#include "game/core/singleton.h"

namespace tide {

struct DeviceOrientationChangedEventArgs {};

/// Looks at the screen's orientation once a second.
class DeviceOrientationListener : public Singleton<DeviceOrientationListener> {
  REFLECTED(DeviceOrientationListener, Singleton<DeviceOrientationListener>)

 public:
  Event<DeviceOrientationListener&, const DeviceOrientationChangedEventArgs&> DeviceOrientationChanged;

  ScreenOrientation screenOrientation() const { return screenOrientation_; }
  void SimulateOrientationChange() { DeviceOrientationChanged.SafeInvoke(*this, {}); }

 protected:
  void OnFirstFrame() override { StartRoutine(Watch()); }

 private:
  Routine Watch();

  // Holds only until Watch first reads the display.
  ScreenOrientation screenOrientation_ = ScreenOrientation::LandscapeLeft;
};

}  // namespace tide
