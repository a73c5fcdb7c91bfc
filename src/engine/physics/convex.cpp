/*
 * Answers closest points, overlaps, ray casts and shape casts for spheres, capsules, boxes and
 * triangles. A shape is a core (segment, box or triangle) grown by a radius, and `ClosestOnCore`
 * serves whatever involves a capsule: `CastCapsule` steps forward by the gap it measures. Boxes
 * and triangles among themselves go through `CastFlatSided`, which narrows an `OverlapWindow` axis
 * by axis. Distances are measured in lengths of `direction`, so casts expect a unit vector.
 */
#include "engine/physics/convex.h"

namespace tide {
namespace {

using Kind = Convex::Kind;

/// A moving shape has arrived when it is this close.
constexpr float kTouching = 0.0001f;

Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

using detail::ClosestOnSegment;

Vec3 FaceNormal(const Convex& triangle) {
  const Vec3 normal = Cross(triangle.spans[1] - triangle.spans[0], triangle.spans[2] - triangle.spans[0]);
  // A triangle without area gets a zero normal instead of a division by zero; the callers treat
  // that as having no face.
  return normal == Vec3::zero ? normal : normal / normal.magnitude();
}

/// `local` is measured from the triangle's centre. The edges are a hair wide, so that no ray slips between two.
bool LiesOverTriangle(Vec3 local, const Convex& triangle, Vec3 normal) {
  for (int i = 0; i < 3; ++i) {
    const Vec3 edge = triangle.spans[(i + 1) % 3] - triangle.spans[i];
    // The cross product grows with the edge's length, so the tolerance is scaled by it too and
    // stays 0.0001 in distance. The normal comes from the same winding, so inside is positive
    // whichever way the corners run.
    if (Dot(Cross(edge, local - triangle.spans[i]), normal) < -kTouching * edge.magnitude()) return false;
  }
  return normal != Vec3::zero;
}

Vec3 ClosestOnTriangle(Vec3 local, const Convex& triangle) {
  const Vec3 normal = FaceNormal(triangle);
  // The centre lies in the triangle's plane, so `Dot(local, normal)` is the height above it, and
  // taking that off drops the point onto the face.
  if (LiesOverTriangle(local, triangle, normal)) return local - normal * Dot(local, normal);
  Vec3 best = triangle.spans[0];
  for (int i = 0; i < 3; ++i) {
    const Vec3 onEdge = ClosestOnSegment(local, triangle.spans[i], triangle.spans[(i + 1) % 3]);
    if ((onEdge - local).sqrMagnitude() < (best - local).sqrMagnitude()) best = onEdge;
  }
  return best;
}

/// The closest point of the shape without its radius.
Vec3 ClosestOnCore(const Convex& shape, Vec3 point) {
  const Vec3 local = point - shape.center;
  if (shape.kind == Kind::Capsule) return shape.center + ClosestOnSegment(local, -shape.spans[0], shape.spans[0]);
  if (shape.kind == Kind::Triangle) return shape.center + ClosestOnTriangle(local, shape);
  for (int i = 0; i < 3; ++i) {
    const float along = Dot(local, shape.spans[i]);
    // Moves the point only by what it sticks out: with a half extent of 1 and `along` 3 it goes
    // back 2, and within the box it does not change at all. The axes are at right angles, so each
    // correction leaves the others valid.
    point += shape.spans[i] * (Clamp(along, -shape.halfExtents[i], shape.halfExtents[i]) - along);
  }
  return point;
}

/// The point of the capsule's axis that is nearest to the other shape. The distance is convex along the axis.
Vec3 NearestOnAxis(const Convex& capsule, const Convex& other) {
  if (capsule.isSphere()) return capsule.center;
  if (other.isSphere()) return ClosestOnCore(capsule, other.center);
  // Bisects the axis, from -1 at one cap to 1 at the other. If the other shape's closest point
  // lies ahead, the minimum does too, and the lower half is dropped. Twenty halvings leave a
  // stretch of about 0.000002 of the half length.
  float low = -1, high = 1;
  for (int i = 0; i < 20; ++i) {
    const float middle = (low + high) / 2;
    const Vec3 point = capsule.center + capsule.spans[0] * middle;
    (Dot(ClosestOnCore(other, point) - point, capsule.spans[0]) > 0 ? low : high) = middle;
  }
  return capsule.center + capsule.spans[0] * ((low + high) / 2);
}

/// Steps on by as much as the gap allows, which never overshoots between convex shapes.
std::optional<Impact> CastCapsule(const Convex& capsule, Vec3 direction, float maxDistance, const Convex& target) {
  float travelled = 0;
  for (int i = 0; i < 32 && travelled <= maxDistance; ++i) {
    const Vec3 own = NearestOnAxis(capsule.Moved(direction * travelled), target);
    const Vec3 other = ClosestOnCore(target, own);
    const float apart = Distance(own, other);
    // Cores that touch give no direction to divide out, so the normal falls back to facing against
    // the move.
    const Vec3 normal = apart > kTouching ? (own - other) / apart : -direction;
    const float gap = apart - capsule.radius - target.radius;
    if (gap <= kTouching) return Impact{travelled, other + normal * target.radius, normal};
    const float closing = -Dot(normal, direction);
    // Moving away from or alongside a convex target can never close the gap, and the division
    // below would blow up.
    if (closing < 1e-6f) break;
    // Only the part of the move along the normal closes the gap: a gap of 1 at a closing speed of
    // 0.5 allows a step of 2.
    travelled += gap / closing;
  }
  return std::nullopt;
}

/// The stretch of a move during which two shapes overlap along every axis tried so far.
class OverlapWindow {
 public:
  OverlapWindow(Vec3 direction, float maxDistance) : direction_(direction), normal_(-direction), end_(maxDistance) {}

  /// The mover overlaps once it has gone between `low` and `high` along `axis`. False if it never does.
  bool Narrow(Vec3 axis, float low, float high) {
    const float speed = Dot(direction_, axis);
    // The move does not change the overlap on this axis, so it holds throughout or never. With a
    // zero direction, as `Overlaps` passes, every axis is decided here.
    if (std::abs(speed) < 1e-7f) return low <= 0 && high >= 0;
    const float enter = (speed > 0 ? low : high) / speed;
    // For `low` 2, `high` 4 and speed 0.5 the overlap lasts from 4 to 8. An axis that already
    // overlaps has a negative `enter` and leaves start and normal alone; the latest entry decides
    // both, since only then do all the axes overlap.
    if (enter >= start_) {
      start_ = enter;
      normal_ = speed > 0 ? -axis : axis;
      enteredFromOutside_ = true;
    }
    end_ = std::min(end_, (speed > 0 ? high : low) / speed);
    return start_ <= end_;
  }

  float start() const { return start_; }
  Vec3 normal() const { return normal_; }
  bool enteredFromOutside() const { return enteredFromOutside_; }

 private:
  Vec3 direction_;
  Vec3 normal_;
  float start_ = 0;
  float end_;
  bool enteredFromOutside_ = false;
};

/// The shadow of a box or triangle on an axis, measured from its centre.
Vec2 ShadowOn(const Convex& shape, Vec3 axis) {
  const Vec3 along(Dot(shape.spans[0], axis), Dot(shape.spans[1], axis), Dot(shape.spans[2], axis));
  if (shape.kind == Kind::Triangle)
    return {std::min({along.x, along.y, along.z}), std::max({along.x, along.y, along.z})};
  // The farthest corner takes whichever sign of each axis adds to the reach, hence the absolute
  // values. The opposite corner mirrors it, so the shadow is symmetric.
  const float reach = Dot(Abs(along), shape.halfExtents);
  return {-reach, reach};
}

Vec3 EdgeOf(const Convex& shape, int i) {
  // Unit length, so that the cross product of two edges is short only when they are nearly
  // parallel.
  return shape.kind == Kind::Box ? shape.spans[i] : (shape.spans[(i + 1) % 3] - shape.spans[i]).normalized();
}

/// For boxes and triangles, by their separating axes.
std::optional<Impact> CastFlatSided(const Convex& shape, Vec3 direction, float maxDistance, const Convex& target) {
  OverlapWindow window(direction, maxDistance);
  const auto overlapsOn = [&](Vec3 axis) {
    // Parallel edges and triangles without area give no usable axis. Such an axis must count as
    // overlapping, for it cannot prove the shapes apart.
    if (axis.sqrMagnitude() < 1e-8f) return true;
    axis /= axis.magnitude();
    const Vec2 own = ShadowOn(shape, axis), other = ShadowOn(target, axis);
    const float offset = Dot(target.center - shape.center, axis);
    // Two boxes of half extent 1 whose centres are 5 apart along the axis overlap after a move of
    // 3 and part again after 7.
    return window.Narrow(axis, offset + other.x - own.y, offset + other.y - own.x);
  };
  for (int i = 0; i < 3; ++i) {
    for (const Convex* side : {&shape, &target}) {
      if (!overlapsOn(side->kind == Kind::Box ? side->spans[i] : FaceNormal(*side))) return std::nullopt;
    }
    for (int j = 0; j < 3; ++j) {
      if (!overlapsOn(Cross(EdgeOf(shape, i), EdgeOf(target, j)))) return std::nullopt;
    }
  }
  // The point is the target's closest to the mover's centre at the impact, which need not be where
  // the surfaces meet.
  return Impact{window.start(), target.ClosestPoint(shape.center + direction * window.start()), window.normal()};
}

std::optional<Impact> CastRayAtBox(const Ray& ray, float maxDistance, const Convex& box) {
  OverlapWindow window(ray.direction, maxDistance);
  for (int i = 0; i < 3; ++i) {
    const float offset = Dot(box.center - ray.origin, box.spans[i]);
    if (!window.Narrow(box.spans[i], offset - box.halfExtents[i], offset + box.halfExtents[i])) return std::nullopt;
  }
  // From inside, every entry lies behind the origin, so the window was never entered and the ray
  // does not hit.
  if (!window.enteredFromOutside()) return std::nullopt;
  return Impact{window.start(), ray.GetPoint(window.start()), window.normal()};
}

std::optional<Impact> CastRayAtTriangle(const Ray& ray, float maxDistance, const Convex& triangle) {
  const Vec3 normal = FaceNormal(triangle);
  const float speed = Dot(ray.direction, normal);
  // Parallel to the plane, or a triangle without area, whose zero normal makes the speed 0.
  if (std::abs(speed) < 1e-7f) return std::nullopt;
  const float distance = Dot(triangle.center - ray.origin, normal) / speed;
  const Vec3 point = ray.GetPoint(distance);
  if (distance < 0 || distance > maxDistance || !LiesOverTriangle(point - triangle.center, triangle, normal)) {
    return std::nullopt;
  }
  // Both sides can be hit; the normal is turned to face the ray.
  return Impact{distance, point, speed > 0 ? -normal : normal};
}

}  // namespace

Convex Convex::Capsule(Vec3 a, Vec3 b, float radius) {
  return {.kind = Kind::Capsule, .center = (a + b) / 2, .spans = {(b - a) / 2}, .radius = std::abs(radius)};
}

Convex Convex::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
  // Half extents must not be negative: the clamp in `ClosestOnCore` and the shadows count on it.
  return {.kind = Kind::Box,
          .center = center,
          .spans = {rotation * Vec3::right, rotation * Vec3::up, rotation * Vec3::forward},
          .halfExtents = Abs(halfExtents)};
}

Convex Convex::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 center = (a + b + c) / 3;
  return {.kind = Kind::Triangle, .center = center, .spans = {a - center, b - center, c - center}};
}

Bounds Convex::bounds() const {
  // `Bounds` takes the full size, hence the doubling: a half axis of (0, 1, 0) with radius 0.5
  // gives (1, 3, 1).
  if (kind == Kind::Capsule) return {center, (Abs(spans[0]) + Vec3::one * radius) * 2};
  if (kind == Kind::Triangle) {
    return Bounds::MinMax(center + Min(Min(spans[0], spans[1]), spans[2]),
                          center + Max(Max(spans[0], spans[1]), spans[2]));
  }
  return {center, (Abs(spans[0]) * halfExtents.x + Abs(spans[1]) * halfExtents.y + Abs(spans[2]) * halfExtents.z) * 2};
}

Convex Convex::Moved(Vec3 offset) const {
  Convex moved = *this;
  moved.center += offset;
  return moved;
}

Vec3 Convex::ClosestPoint(Vec3 point) const {
  const Vec3 core = ClosestOnCore(*this, point);
  const float distance = Distance(core, point);
  // A point inside comes back bit for bit, which `CastRay` relies on when it compares for
  // equality. It also keeps a distance of 0 out of the division.
  return distance <= radius ? point : core + (point - core) * (radius / distance);
}

int Convex::GetCorners(std::array<Vec3, 8>& corners) const {
  if (kind == Kind::Capsule) {
    corners = {center - spans[0], center + spans[0]};
    return 2;
  }
  if (kind == Kind::Triangle) {
    corners = {center + spans[0], center + spans[1], center + spans[2]};
    return 3;
  }
  for (int corner = 0; corner < 8; ++corner) {
    corners[corner] = center;
    // Each bit of `corner` picks the sign on one axis: 5 is binary 101, so plus on axes 0 and 2
    // and minus on 1.
    for (int i = 0; i < 3; ++i) corners[corner] += spans[i] * (corner >> i & 1 ? halfExtents[i] : -halfExtents[i]);
  }
  return 8;
}

bool Overlaps(const Convex& a, const Convex& b) {
  if (a.kind != Kind::Capsule) {
    // Swapping puts the capsule first, so this recurses once at most. Two flat-sided shapes are
    // cast over no distance, which leaves just the test of the axes.
    return b.kind == Kind::Capsule ? Overlaps(b, a) : CastFlatSided(a, Vec3::zero, 0, b).has_value();
  }
  if (a.isSphere() && b.kind == Kind::Capsule) return SphereOverlapsCapsule(a, b);
  const Vec3 own = NearestOnAxis(a, b);
  const float reach = a.radius + b.radius;
  return (ClosestOnCore(b, own) - own).sqrMagnitude() <= reach * reach;
}

std::optional<Impact> CastRay(const Ray& ray, float maxDistance, const Convex& target) {
  if (target.kind == Kind::Box) return CastRayAtBox(ray, maxDistance, target);
  if (target.kind == Kind::Triangle) return CastRayAtTriangle(ray, maxDistance, target);
  // Without this, `CastCapsule` would report a ray that starts inside as a hit at distance 0.
  if (target.ClosestPoint(ray.origin) == ray.origin) return std::nullopt;
  return CastCapsule(Convex::Sphere(ray.origin, 0), ray.direction, maxDistance, target);
}

std::optional<Impact> CastShape(const Convex& shape, Vec3 direction, float maxDistance, const Convex& target) {
  if (shape.kind == Kind::Capsule) return CastCapsule(shape, direction, maxDistance, target);
  if (target.kind != Kind::Capsule) return CastFlatSided(shape, direction, maxDistance, target);
  // Only a capsule can be stepped, so the target is moved backwards against the still shape. The
  // impact is then carried forward and its normal flipped. A box of half extent 1 at 0, cast along
  // x at a sphere of radius 1 at 5, touches it at 1 in the reversed cast after 3, so the real
  // point is at 4.
  const std::optional<Impact> reversed = CastCapsule(target, -direction, maxDistance, shape);
  if (!reversed) return std::nullopt;
  return Impact{reversed->distance, reversed->point + direction * reversed->distance, -reversed->normal};
}

}  // namespace tide
