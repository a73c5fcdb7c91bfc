/*
 * Evaluates curves and gradients by finding the first key later than the given time and blending
 * from the key before it. Keys must be in order of time.
 */
#include "engine/base/curve.h"

namespace tide {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // The slopes stay NaN, which Evaluate takes as straight.
  return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const int next = keys.FindIndex([time](const Key& key) { return key.time > time; });
  // 0 means before the first key, a negative index that no key is later. Past here from.time <=
  // time < to.time, so the span is above 0.
  if (next <= 0) return (next == 0 ? keys.front() : keys.back()).value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float rise = to.value - from.value;
  const float t = (time - from.time) / span;
  const float startBend = std::isnan(from.outSlope) ? 0 : from.outSlope * span - rise;
  const float endBend = std::isnan(to.inSlope) ? 0 : rise - to.inSlope * span;
  // A straight line plus a bend that vanishes at both keys. EaseInOut from 0 to 1 at t = 0.25 has
  // bends -1 and 1: 0.25 + 0.1875 * -0.5 = 0.156.
  return from.value + rise * t + t * (1 - t) * LerpUnclamped(startBend, endBend, t);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::white;
  const int next = keys.FindIndex([time](const Key& key) { return key.time > time; });
  if (next <= 0) return (next == 0 ? keys.front() : keys.back()).color;
  return Lerp(keys[next - 1].color, keys[next].color, InverseLerp(keys[next - 1].time, keys[next].time, time));
}

}  // namespace tide
