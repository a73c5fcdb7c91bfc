/*
 * Small checks and conversions for vectors, with y as the height above the ground.
 */
#pragma once

#include "engine/engine.h"

namespace tide {

inline bool IsInfinity(Vec3 v) { return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z); }
inline bool IsNaN(Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
inline bool IsValid(Vec3 v) { return v.isFinite(); }
/// Closer than 0.01.
inline bool AlmostEqual(Vec3 a, Vec3 b) { return Distance(a, b) < 0.01f; }
inline Vec3 Grounded(Vec3 v, float ground = 0) { return v.WithY(ground); }
// The second component becomes z, not y.
inline Vec3 ToVector3XZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }
// A zero in the divisor gives infinity or NaN on that axis, which `IsValid` then rejects.
inline Vec3 Divide(Vec3 v, Vec3 divisor) { return {v.x / divisor.x, v.y / divisor.y, v.z / divisor.z}; }

}  // namespace tide
