#pragma once

#include "engine/engine.h"

/// Numbers, and points on the ground, which is the x-z plane.
namespace tide::MathUtil {

inline float AtLeast(float a, float b) { return std::max(a, b); }
inline bool AlmostEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }
inline bool AlmostEqual(Vec2 a, Vec2 b, float epsilon) {
  return AlmostEqual(a.x, b.x, epsilon) && AlmostEqual(a.y, b.y, epsilon);
}
/// Truncates towards zero: 1.27 to 0.1 gives 1.2.
inline float RoundToNearest(float a, float toNearest) { return static_cast<float>(ToInt(a / toNearest)) * toNearest; }
/// To decimal places; halves go to the even neighbour.
Vec3 Round(Vec3 v, int digits);

List<Vec3> GetPointsInCircle(Vec3 center, float radius, int count);
/// In radians from +x towards +z; `toAngle` itself is left out.
List<Vec3> GetPointsInArc(Vec3 center, float radius, int count, float fromAngle, float toAngle);
inline Vec3 RotateAroundPivot(Vec3 point, Vec3 pivot, Vec3 angle) {
  return pivot + Quat::Euler(angle) * (point - pivot);
}

inline Vec3 Vector3IgnoreY(Vec3 v, Vec3 reference = Vec3::zero) { return v.WithY(reference.y); }
inline float DistanceIgnoreY(Vec3 a, Vec3 b) { return Distance(a.xz(), b.xz()); }

/// The index of the first element with the smallest `diff(target, element)`, or -1.
template <class Target, class Range, class Diff>
int GetNearest(const Target& target, const Range& collection, Diff diff) {
  int nearest = -1;
  int index = 0;
  float smallest = kMaxFloat;
  for (const auto& element : collection) {
    if (const float difference = diff(target, element); difference < smallest) {
      smallest = difference;
      nearest = index;
    }
    ++index;
  }
  return nearest;
}

}  // namespace tide::MathUtil
