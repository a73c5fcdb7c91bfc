#pragma once

#include <optional>

#include "engine/base/vector.h"

namespace tide {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  /// The upper edges are outside.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(Rect b) const {
    return b.x < x + width && x < b.x + b.width && b.y < y + height && y < b.y + b.height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  /// Of length 1.
  Vec3 direction = Vec3::forward;

  constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static constexpr Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }
  constexpr Vec3 extents() const { return size / 2; }
  constexpr Vec3 min() const { return center - extents(); }
  constexpr Vec3 max() const { return center + extents(); }

  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  /// A point inside is its own closest.
  Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min()), max()); }
  void Encapsulate(Vec3 point) { *this = MinMax(Min(min(), point), Max(max(), point)); }
  void Encapsulate(const Bounds& other) { *this = MinMax(Min(min(), other.min()), Max(max(), other.max())); }
  /// The box around this one after it went through `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

struct Plane {
  Vec3 normal = Vec3::up;
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {normal.normalized(), -Dot(normal.normalized(), point)}; }
  /// Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }
  /// How far along the ray it meets the plane; none if it runs parallel or away.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace tide
