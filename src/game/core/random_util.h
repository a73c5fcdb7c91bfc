#pragma once

#include "game/core/subtractive_random.h"

/// The one generator that the game's rules draw from. A stage saves and restores its state.
/// A pick that finds nothing answers a default value, which is none for a reference.
namespace tide::RandomUtil {

/// Seeded from the time on first use.
SubtractiveRandom& Random();
void SetRandom(const SubtractiveRandom& generator);
Bytes SerializeRandom();
/// Empty data gives a new time-seeded generator; so does damaged data, after an error line.
SubtractiveRandom DeserializeRandom(const Bytes& data);

/// Without the upper end.
int GetRandomInt(int min, int max);
float GetRandomFloat(float min, float max);

/// The position that `draw` picks; -1 if there is no element, or no positive weight.
int PickIndex(double draw, int count);
int PickIndex(double draw, const List<float>& weights, float weightSum);
float SumOf(const List<float>& weights);

template <class T>
T GetRandomElement(const List<T>& elements, int& index) {
  index = PickIndex(Random().NextDouble(), elements.count());
  return elements.ElementAtSafe(index);
}
template <class T>
T GetRandomElement(const List<T>& elements) {
  int index = 0;
  return GetRandomElement(elements, index);
}

/// Without replacement there may be fewer than `count`.
template <class T>
List<T> GetRandomElements(List<T> elements, int count, bool replacement = false) {
  List<T> picks;
  while (picks.count() < count && !elements.empty()) {
    int index = 0;
    picks.Add(GetRandomElement(elements, index));
    if (!replacement) elements.RemoveAt(index);
  }
  return picks;
}

template <class T, class Weight>
List<float> WeightsOf(const List<T>& elements, Weight weight) {
  return elements.Select([&](const T& element) { return static_cast<float>(weight(element)); });
}

template <class T, class Weight>
T GetElementWeighted(double draw, const List<T>& elements, Weight weight) {
  const List<float> weights = WeightsOf(elements, weight);
  return elements.ElementAtSafe(PickIndex(draw, weights, SumOf(weights)));
}
template <class T, class Weight>
T GetRandomElementWeighted(const List<T>& elements, Weight weight) {
  return GetElementWeighted(Random().NextDouble(), elements, weight);
}
template <class T, class Weight>
T GetRandomElementWeighted(const List<T>& elements, Weight weight, float weightSum) {
  const double draw = Random().NextDouble();
  return elements.ElementAtSafe(PickIndex(draw, WeightsOf(elements, weight), weightSum));
}
template <class T, class Weight>
T GetRandomElementWeighted(const Map<T, Weight>& weights) {
  return GetRandomElementWeighted(weights.Keys(), [&](const T& key) { return weights.At(key); });
}

}  // namespace tide::RandomUtil
