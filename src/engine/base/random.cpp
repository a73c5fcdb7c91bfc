/*
 * Draws repeatable random numbers by stepping a 64-bit state and scrambling a copy of it. Every
 * result is built from calls to `Next`, so the number and order of draws decide what follows. The
 * free functions forward to two generators in the run's state, and `SeedRun` sets both.
 */
#include "engine/base/random.h"

#include <fmt/format.h>

#include "engine/base/run_state.h"

namespace tide {

uint64_t RandomGenerator::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15ull;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBull;
  return mixed ^ mixed >> 31;
}

// Keeps 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracts in 64 bits, as the span from kMinInt to kMaxInt does not fit an int. Range(3, 6)
  // adds 0, 1 or 2 to 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    // Points outside the circle are drawn again, so the number of draws varies.
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.sqrMagnitude() <= 1) return point;
  }
}

Vec3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.sqrMagnitude() <= 1) return point;
  }
}

namespace Random {
namespace {

struct Generators {
  RandomGenerator general;
  /// Apart, so that `InitState` cannot make seeds and ids repeat.
  RandomGenerator seeds;
};

RandomGenerator& General() { return RunState<Generators>().general; }
RandomGenerator& Seeds() { return RunState<Generators>().seeds; }

}  // namespace

void InitState(int seed) { General() = RandomGenerator(static_cast<uint64_t>(seed)); }
float Value() { return General().Value(); }
int Range(int min, int max) { return General().Range(min, max); }
float Range(float min, float max) { return General().Range(min, max); }
Vec2 InsideUnitCircle() { return General().InsideUnitCircle(); }
Vec3 InsideUnitSphere() { return General().InsideUnitSphere(); }
int NewSeed() { return Seeds().Range(0, kMaxInt); }

std::string NewGuid() {
  const uint64_t high = Seeds().Next();
  const uint64_t low = Seeds().Next();
  // `low >> 50` leaves 14 bits and 0x8000 sets the variant, so the fourth group lies in 8000 to
  // bfff.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     0x8000 | low >> 50, low & 0xffffffffffff);
}

void SeedRun(uint64_t seed) {
  Seeds() = RandomGenerator(seed);
  General() = RandomGenerator(Seeds().Next());
}

}  // namespace Random
}  // namespace tide
