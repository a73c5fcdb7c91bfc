/*
 * Keeps one generator in state that belongs to the run and turns its draws into numbers and list
 * positions. The number helpers advance that generator, while the PickIndex functions take a
 * finished draw, so equal input gives an equal pick. DeserializeRandom only returns a generator;
 * SetRandom puts it to use.
 */
#include "game/core/random_util.h"

namespace tide::RandomUtil {
namespace {

struct Shared {
  std::optional<SubtractiveRandom> m_random;
};

SubtractiveRandom TimeSeeded() { return SubtractiveRandom(tide::Random::NewSeed()); }

}  // namespace

SubtractiveRandom& Random() {
  std::optional<SubtractiveRandom>& generator = RunState<Shared>().m_random;
  if (!generator) generator = TimeSeeded();
  return *generator;
}

void SetRandom(const SubtractiveRandom& generator) { RunState<Shared>().m_random = generator; }

Bytes SerializeRandom() { return Random().Serialize(); }

SubtractiveRandom DeserializeRandom(const Bytes& data) {
  try {
    if (!data.empty()) return SubtractiveRandom::Deserialize(data);
  } catch (const FormatError& error) {
    Log::Error("The saved random generator cannot be read: {}", error.what());
  }
  return TimeSeeded();
}

int GetRandomInt(int min, int max) { return Random().Next(min, max); }

// For 2 to 5, a draw of 0.5 gives 3 * 0.5 + 2 = 3.5.
float GetRandomFloat(float min, float max) { return (max - min) * static_cast<float>(Random().NextDouble()) + min; }

// Rounding can leave a running sum just under 1, and under the draw: then the last candidate is the pick.

int PickIndex(double draw, int count) {
  // With four candidates a draw of 0.6 passes 0.25 and 0.5 and picks index 2. A count of 0 skips
  // the loop and gives -1.
  float sum = 0;
  for (int index = 0; index < count; ++index) {
    sum += 1 / static_cast<float>(count);
    if (draw < sum) return index;
  }
  return count - 1;
}

int PickIndex(double draw, const List<float>& weights, float weightSum) {
  // Weights 1, 0 and 3 with a sum of 4 give running totals of 0.25, 0.25 and 1, so a draw of 0.25
  // passes over the zero weight and picks index 2.
  float total = 0;
  int lastCandidate = -1;
  for (int index = 0; index < weights.count(); ++index) {
    total += weights[index] / weightSum;
    if (draw < total) return index;
    // Remembered so that the fallback does not land on an element without weight.
    if (weights[index] > 0) lastCandidate = index;
  }
  return lastCandidate;
}

float SumOf(const List<float>& weights) {
  double sum = 0;
  for (float weight : weights) sum += weight;
  return static_cast<float>(sum);
}

}  // namespace tide::RandomUtil
