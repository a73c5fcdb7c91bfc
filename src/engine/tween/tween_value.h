#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/vector.h"

namespace tide {

/// What a tween moves: up to four numbers. A single number stands for all four, so it also serves as a scale.
struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;

  TweenValue() = default;
  TweenValue(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  TweenValue(float all) : TweenValue(all, all, all, all) {}
  TweenValue(Vec2 v) : TweenValue(v.x, v.y, 0, 0) {}
  TweenValue(Vec3 v) : TweenValue(v.x, v.y, v.z, 0) {}
  TweenValue(Color c) : TweenValue(c.r, c.g, c.b, c.a) {}

  explicit operator float() const { return x; }
  explicit operator Vec2() const { return {x, y}; }
  explicit operator Vec3() const { return {x, y, z}; }
  explicit operator Color() const { return {x, y, z, w}; }

  TweenValue operator+(TweenValue b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
  TweenValue operator-(TweenValue b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
  TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
};

/// How a tween reads and writes its value, which is a float, `Vec2`, `Vec3` or `Color`:
///
///   {[lamp] { return lamp->range; }, [lamp](float range) { lamp->range = range; }}
struct TweenProperty {
  template <class Get, class Set>
  TweenProperty(Get getter, Set setter)
      : get(getter),
        set([setter](TweenValue value) { setter(static_cast<std::decay_t<decltype(getter())>>(value)); }) {}

  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
};

}  // namespace tide
