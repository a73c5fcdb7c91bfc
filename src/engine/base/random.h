#pragma once

#include <string>

#include "engine/base/vector.h"

namespace tide {

/// A small generator that gives the same numbers on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  /// In [0, 1], both ends included.
  float Value();
  /// Without the upper end; `min` if the range is empty.
  int Range(int min, int max);
  /// With both ends.
  float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_;
};

/// The run's general generator, whose state is not saved. What is only seen or heard inside the engine
/// (particles) keeps a `RandomGenerator` of its own, so that drawing never changes play.
namespace Random {

void InitState(int seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// Takes the place of a seed from the time of day. These two derive from the run's seed.
int NewSeed();
std::string NewGuid();

/// Called by the `Runtime`.
void SeedRun(uint64_t seed);

}  // namespace Random
}  // namespace tide
