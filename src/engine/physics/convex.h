#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/list.h"

namespace tide {

/// A sphere, capsule, box or triangle in the world: the geometry behind colliders and queries.
struct Convex {
  enum class Kind { Capsule, Box, Triangle };

  static Convex Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
  /// Between the centres of its caps.
  static Convex Capsule(Vec3 a, Vec3 b, float radius);
  static Convex Box(Vec3 center, Vec3 halfExtents, Quat rotation);
  static Convex Triangle(Vec3 a, Vec3 b, Vec3 c);

  bool isSphere() const { return kind == Kind::Capsule && spans[0] == Vec3::zero; }
  Bounds bounds() const;
  Convex Moved(Vec3 offset) const;
  /// A point inside is its own closest.
  Vec3 ClosestPoint(Vec3 point) const;
  /// The shape is their hull, grown by `radius`. Answers how many there are.
  int GetCorners(std::array<Vec3, 8>& corners) const;

  Kind kind = Kind::Capsule;
  Vec3 center;
  /// A capsule: from the centre to one cap's centre. A box: its unit axes. A triangle: to its corners.
  Vec3 spans[3];
  Vec3 halfExtents;
  float radius = 0;
};

/// Where a ray or a moving shape first touches another shape.
struct Impact {
  float distance = 0;
  Vec3 point;
  Vec3 normal;
};

bool Overlaps(const Convex& a, const Convex& b);

namespace detail {

inline Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
  const float lengthSquared = (b - a).sqrMagnitude();
  return lengthSquared > 0 ? Lerp(a, b, Dot(point - a, b - a) / lengthSquared) : a;
}

}  // namespace detail

/// The answer of `Overlaps` for a sphere and a capsule (or another sphere), worked out in line: most queries ask it.
inline bool SphereOverlapsCapsule(const Convex& sphere, const Convex& capsule) {
  const Vec3 closest =
      capsule.center + detail::ClosestOnSegment(sphere.center - capsule.center, -capsule.spans[0], capsule.spans[0]);
  const float reach = sphere.radius + capsule.radius;
  return (closest - sphere.center).sqrMagnitude() <= reach * reach;
}

/// A ray that starts inside does not hit.
std::optional<Impact> CastRay(const Ray& ray, float maxDistance, const Convex& target);
/// Shapes that overlap at the start hit at distance 0.
std::optional<Impact> CastShape(const Convex& shape, Vec3 direction, float maxDistance, const Convex& target);

}  // namespace tide
