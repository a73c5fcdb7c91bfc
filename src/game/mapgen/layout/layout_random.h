#pragma once

#include "game/core/subtractive_random.h"

namespace tide {

/// What every chance of a layout is drawn from. The same seed gives the same draws on every platform.
class LayoutRandom {
 public:
  explicit LayoutRandom(uint32_t seed = 0) : source_(static_cast<int>(seed)) {}

  int NextInt() { return source_.Next(); }
  double NextReal() { return source_.NextDouble(); }
  /// In [0, 1]: narrowing can reach 1.
  float NextUniform() { return static_cast<float>(NextReal()); }
  float NextGaussian(float mean = 0, float deviation = 1);
  /// Below `count`; 0, without a draw, for a count of 0.
  int NextIndex(int count) { return count == 0 ? 0 : FloorToInt(NextUniform() * count) % count; }
  bool Chance(float probability) { return NextUniform() < probability; }

  template <class T>
  T Pick(const List<T>& items) {
    return items[NextIndex(items.count())];
  }
  /// Removes random items, one draw each, until at most `limit` are left.
  template <class T>
  void ThinOut(List<T>& items, float limit) {
    while (!items.empty() && items.count() > limit) items.RemoveAt(NextIndex(items.count()));
  }

 private:
  SubtractiveRandom source_;
};

}  // namespace tide
