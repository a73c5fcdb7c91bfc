/*
 * Compares, eases and wraps floats without keeping state; `SmoothDamp` leaves its velocity with
 * the caller.
 */
#include "engine/base/scalar.h"

namespace tide {

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
  // The fixed floor lets two zeros count as equal, since the test is strict and their relative
  // tolerance is 0.
  return std::fabs(b - a) < std::fmax(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float current, float target, float maxDelta) {
  return std::fabs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// The clamp catches rounding. Repeat(-30, 360) floors -0.08 to -1 and gives 330.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float delta = Repeat(target - current, 360);
  return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::fmax(smoothTime, 0.0001f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace tide
