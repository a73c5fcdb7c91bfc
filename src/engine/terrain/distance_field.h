#pragma once

#include <memory>

#include "engine/engine.h"

namespace tide {

/// The distance to an outline, below 0 inside, sampled once a metre over an area.
class DistanceField {
 public:
  static DistanceField Of(Rect area, const std::function<bool(Vec2)>& isInside);

  /// Beyond the area it goes on rising.
  float At(Vec2 point) const;
  /// Around all that lies inside; a point of the area if nothing does.
  Rect Extent() const;
  /// Rounds off what is smaller than `radius`.
  void Blur(float radius);
  void Change(const std::function<float(Vec2 point, float value)>& change);

 private:
  Vec2 PointAt(int index) const { return origin_ + Vec2(index % size_.x, index / size_.x); }
  /// Lowers each value to what a step from a neighbour makes it.
  void Spread();

  Vec2 origin_;
  Vec2Int size_;
  std::vector<float> values_;
};

/// The lesser distance, with a fillet where the two outlines meet.
float SmoothMin(float a, float b);

}  // namespace tide
