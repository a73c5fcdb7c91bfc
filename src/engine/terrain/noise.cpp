/*
 * Derives repeatable pseudo-random values from coordinates. The point hash rounds to integer steps
 * for the integer hash, and the noise hashes the four grid corners around a point into slope
 * directions and blends them.
 */
#include "engine/terrain/noise.h"

namespace tide {

float Hash(int x, int y, int z, int seed) {
  uint32_t bits = 0x9E3779B9u;
  for (int part : {x, y, z, seed}) {
    bits = (bits ^ static_cast<uint32_t>(part)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 15)) * 0xC2B2AE35u;
    bits ^= bits >> 13;
  }
  // The low 16 bits reach 65535, and 65535 / 32767.5 - 1 is 1, so both ends are included.
  return (bits & 0xFFFF) / 32767.5f - 1;
}

float Hash(Vec3 point, int seed) {
  // The odd scale keeps round numbers away from the steps, where rounding noise would tear a shared corner apart.
  const auto step = [](float value) { return RoundToInt(value * 317.3f); };
  return Hash(step(point.x), step(point.y), step(point.z), seed);
}

float Noise(Vec2 point, int seed, int period) {
  const int left = FloorToInt(point.x), bottom = FloorToInt(point.y);
  const Vec2 within = point - Vec2(left, bottom);
  const auto slope = [&](int dx, int dy) {
    // Wrapping makes the far edge reuse the first corners: with period 4, corner 3 + 1 hashes as
    // 0.
    const int x = period ? (left + dx) % period : left + dx, y = period ? (bottom + dy) % period : bottom + dy;
    const float angle = Hash(x, y, 0, seed) * kPi;
    return Dot(Vec2(std::cos(angle), std::sin(angle)), within - Vec2(dx, dy));
  };
  const float u = SmoothStep(0, 1, within.x), v = SmoothStep(0, 1, within.y);
  return 1.6f * Lerp(Lerp(slope(0, 0), slope(1, 0), u), Lerp(slope(0, 1), slope(1, 1), u), v);
}

}  // namespace tide
