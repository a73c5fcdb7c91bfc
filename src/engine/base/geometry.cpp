/*
 * Tests boxes against points and boxes, moves boxes through matrices and meets rays with planes.
 */
#include "engine/base/geometry.h"

namespace tide {

// A point is a box of size zero, so points on the faces count as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3::zero}); }

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 gap = center - other.center;
  const Vec3 reach = extents() + other.extents();
  return std::fabs(gap.x) <= reach.x && std::fabs(gap.y) <= reach.y && std::fabs(gap.z) <= reach.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result{matrix.MultiplyPoint(center), Vec3::zero};
  for (int axis = 0; axis < 3; ++axis) {
    // Each edge adds its absolute reach: size (2, 4, 6) turned a quarter about z becomes (4, 2,
    // 6).
    const Vec3 edge = matrix.column(axis) * size[axis];
    result.size += Max(edge, -edge);
  }
  return result;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(normal, ray.direction);
  if (std::fabs(approach) < 1e-7f) return std::nullopt;
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace tide
