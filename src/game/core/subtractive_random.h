#pragma once

#include "engine/engine.h"

namespace tide {

/// A subtractive generator with a table of 56 entries, whose state can be saved.
class SubtractiveRandom {
 public:
  static constexpr int MBIG = 2147483647;
  static constexpr int MSEED = 161803398;

  explicit SubtractiveRandom(int seed);

  /// In [0, MBIG).
  int Next();
  /// Without the upper end; `min` if both are equal. Throws if `min` exceeds `max`.
  int Next(int min, int max);
  int Next(int max) { return Next(0, max); }
  /// In [0, 1).
  double NextDouble() { return Next() * (1.0 / MBIG); }

  /// One class record of a binary record stream.
  Bytes Serialize() const;
  /// Throws `FormatError` for damaged data.
  static SubtractiveRandom Deserialize(const Bytes& data);

 private:
  static constexpr int kTableSize = 56;

  /// Entry 0 takes no part.
  std::array<int, kTableSize> SeedArray{};
  int inext = 0;
  int inextp = 21;
};

}  // namespace tide
