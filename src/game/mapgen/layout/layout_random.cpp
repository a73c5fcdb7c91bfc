/*
 * Turns two uniform draws into one normally distributed value by the Box-Muller transform.
 */
#include "game/mapgen/layout/layout_random.h"

#include <numbers>

namespace tide {

float LayoutRandom::NextGaussian(float mean, float deviation) {
  // Keeps a draw of 0 away from the logarithm.
  const double first = std::max(NextReal(), 1.0 / SubtractiveRandom::MBIG);
  const double second = NextReal();
  const double normal = std::sqrt(-2 * std::log(first)) * std::sin(2 * std::numbers::pi * second);
  return static_cast<float>(normal) * deviation + mean;
}

}  // namespace tide
