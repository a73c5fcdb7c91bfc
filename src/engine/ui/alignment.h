#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
     LowerRight);

/// How much of the spare room lies to the left of, and above, what is aligned: 0, a half or 1.
constexpr Vec2 SpareRoomBefore(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

/// Room inside the edges of a rectangle. In content also one number, or `[horizontal, vertical]`, or all four in order.
struct Padding {
  REFLECTED_STRUCT(Padding)

  /// Axis 0 runs from the left, axis 1 from the top.
  float Before(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
  Rect Shrink(Rect rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - Total(0), rect.height - Total(1)};
  }
  bool operator==(const Padding&) const = default;

  float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace tide
