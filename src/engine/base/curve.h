#pragma once

#include "engine/base/color.h"
#include "engine/base/list.h"

namespace tide {

/// A value over time, held before the first key and after the last.
/// In content: `[[time, value], ...]` for straight lines, `[[time, value, in, out], ...]` with slopes.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    /// NaN runs straight to the neighbouring key.
    float inSlope = kNaN;
    float outSlope = kNaN;
  };

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
  /// 0 without keys.
  float Evaluate(float time) const;

  List<Key> keys;
};

/// A colour over time. In content: `[[time, colour], ...]`.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  /// White without keys.
  Color Evaluate(float time) const;

  List<Key> keys;
};

}  // namespace tide
