#pragma once

#include "engine/base/enum.h"

namespace tide {

/// What a touch report means. `LPReleased` ends a long press, `Transform` is a step of a drag, `Hold` says that a drag
/// goes on and `Drop` ends it. `DragIn` and `DragOut` are never reported.
ENUM(GestureType, Tapped, DoubleTapped, Pressed, Released, LongPressed, LPReleased, DragIn, DragOut, Transform, Hold,
     Drop, None);

}  // namespace tide
