/*
 * Turns an inside test into a grid of signed distances and answers queries between the samples. Of
 * marks the samples and lets Spread carry distances across the grid; At, Extent, Blur and Change
 * then work on the stored values, so a later call sees what an earlier one changed. Distances add
 * up from straight and diagonal steps between samples and are therefore approximate.
 */
#include "engine/terrain/distance_field.h"

namespace tide {

namespace {

/// Outlines closer than this flow into each other.
constexpr float kBlend = 3;
// Marks a sample that no source has reached: with nothing inside, all values end at 999.5.
constexpr float kFar = 1000;
constexpr float kDiagonal = 1.4142135f;

}  // namespace

float SmoothMin(float a, float b) {
  // Runs from 0, when the two are 3 or more apart, to 1 when they are equal, where the result lies
  // 0.75 below both.
  const float overlap = std::max(kBlend - std::abs(a - b), 0.0f) / kBlend;
  return std::min(a, b) - overlap * overlap * kBlend / 4;
}

DistanceField DistanceField::Of(Rect area, const std::function<bool(Vec2)>& isInside) {
  DistanceField toInside;
  toInside.origin_ = area.min() + Vec2::one / 2;
  toInside.size_ = {std::max(CeilToInt(area.width), 2), std::max(CeilToInt(area.height), 2)};
  toInside.values_.resize(toInside.size_.x * toInside.size_.y);
  toInside.Change([&](Vec2 point, float) { return isInside(point) ? 0 : kFar; });
  DistanceField toOutside = toInside;
  toOutside.Change([](Vec2, float value) { return kFar - value; });
  toInside.Spread();
  toOutside.Spread();
  for (size_t i = 0; i < toInside.values_.size(); ++i) {
    float& value = toInside.values_[i];
    // Puts the outline midway between samples: beside it, the outer one gets 1 - 0.5 and the inner
    // one 0.5 - 1.
    value = value > 0 ? value - 0.5f : 0.5f - toOutside.values_[i];
  }
  return toInside;
}

void DistanceField::Spread() {
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        float* value = &values_[y * size_.x + x];
        if (x > 0) *value = std::min(*value, value[-1] + 1);
        if (y == 0) continue;
        const float* before = value - size_.x;
        *value = std::min(*value, *before + 1);
        if (x > 0) *value = std::min(*value, before[-1] + kDiagonal);
        if (x + 1 < size_.x) *value = std::min(*value, before[1] + kDiagonal);
      }
    }
    // The second sweep thus starts from the opposite corner, and the second reversal restores the
    // order.
    std::ranges::reverse(values_);
  }
}

float DistanceField::At(Vec2 point) const {
  const Vec2 local = point - origin_;
  const Vec2 within(Clamp(local.x, 0, size_.x - 1), Clamp(local.y, 0, size_.y - 1));
  // Keeps x + 1 and y + 1 on the grid at the far edge, which relies on the minimum size of 2 set
  // in Of.
  const int x = std::min(ToInt(within.x), size_.x - 2), y = std::min(ToInt(within.y), size_.y - 2);
  const auto along = [&](int row) {
    return Lerp(values_[row * size_.x + x], values_[row * size_.x + x + 1], within.x - x);
  };
  return Lerp(along(y), along(y + 1), within.y - y) + Distance(local, within);
}

Rect DistanceField::Extent() const {
  Vec2 low(kInfinity, kInfinity), high = -low;
  for (int i = 0; i < size_.x * size_.y; ++i) {
    if (values_[i] >= 1) continue;
    const Vec2 point = PointAt(i);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const Vec2 middle = origin_ + Vec2(size_.x, size_.y) / 2;
  return low.x <= high.x ? Rect::MinMax(low, high) : Rect::MinMax(middle, middle);
}

void DistanceField::Blur(float radius) {
  const int reach = RoundToInt(radius);
  const auto blurAlong = [&](Vec2Int step) {
    // A copy, so that the sums do not read values already blurred.
    const std::vector<float> source = values_;
    for (int i = 0; i < size_.x * size_.y; ++i) {
      float sum = 0;
      for (int offset = -reach; offset <= reach; ++offset) {
        const int x = Clamp(i % size_.x + step.x * offset, 0, size_.x - 1);
        const int y = Clamp(i / size_.x + step.y * offset, 0, size_.y - 1);
        sum += source[y * size_.x + x] * (reach + 1 - std::abs(offset));
      }
      // The sum of the weights: a reach of 2 gives 1 + 2 + 3 + 2 + 1 = 9.
      values_[i] = sum / ((reach + 1) * (reach + 1));
    }
  };
  blurAlong({1, 0});
  blurAlong({0, 1});
}

void DistanceField::Change(const std::function<float(Vec2, float)>& change) {
  for (int i = 0; i < size_.x * size_.y; ++i) values_[i] = change(PointAt(i), values_[i]);
}

}  // namespace tide
