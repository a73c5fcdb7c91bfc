#pragma once

#include "engine/base/enum.h"
#include "engine/base/vector.h"

namespace tide {

ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The settings of the display that go beyond `Screen`.
namespace Display {

/// The size at which the world is drawn before it is stretched over the screen. The interface stays sharp.
/// It is set against the size that the screen started with, and then follows the window in proportion.
Vec2Int resolution();
void SetResolution(Vec2Int size);
ScreenOrientation orientation();
/// Whether the display is kept from going to sleep.
bool keepAwake();
void SetKeepAwake(bool keepAwake);

}  // namespace Display

/// How much the picture may cost.
namespace Quality {

/// An index into `names`. The lowest level has smaller, harder shadows and no anti-aliasing.
int level();
void SetLevel(int level);
List<std::string> names();
/// Samples for each pixel: 1 or 4.
int antiAliasing();
/// Overrides what the level and the device suggest.
void SetAntiAliasing(int samples);

}  // namespace Quality
}  // namespace tide
