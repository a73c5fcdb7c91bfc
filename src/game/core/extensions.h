#pragma once

#include "engine/engine.h"

// Small helpers on flag words, texts and collections.

namespace tide {

// Flag words. Only the low five bits of an index count.

constexpr int BitAt(int idx) { return static_cast<int>(1u << (idx & 31)); }
constexpr bool GetBool(int num, int idx) { return (num & BitAt(idx)) != 0; }
constexpr int SetTrue(int num, int idx) { return num | BitAt(idx); }
constexpr int SetFalse(int num, int idx) { return num & ~BitAt(idx); }
constexpr int SetBool(int num, int idx, bool b) { return b ? SetTrue(num, idx) : SetFalse(num, idx); }
constexpr int FlipBool(int num, int idx) { return num ^ BitAt(idx); }

// Texts.

inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
/// The text before the first separator, and after the last; all of it without one.
std::string GetFirst(std::string_view text, char separator);
std::string GetLast(std::string_view text, char separator);
/// Rotates left. Throws for a count beyond the text.
std::string Shift(std::string_view text, int count);
std::string FirstCharToUpper(std::string_view text);
/// Whether the shorter text starts, or ends, the longer one.
inline bool CustomStartsWith(std::string_view a, std::string_view b) { return a.starts_with(b) || b.starts_with(a); }
inline bool CustomEndsWith(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }

/// These throw for a part that is no number. The vectors are zero if there are too few parts.
List<float> ToFloatArray(std::string_view text, char separator);
Vec2Int ToVector2Int(std::string_view text, char separator);
Vec2 ToVector2(std::string_view text, char separator);
Vec3 ToVector3(std::string_view text, char separator);

namespace StringFormat {

inline constexpr const char* TimeFormatHourMinString = "{0:00}:{1:00}";
inline constexpr const char* TimeFormatMinSecString = "{0:00}:{1:00}";
inline constexpr const char* TimeFormatHourMinSecString = "{0:00}:{1:00}:{2:00}";

/// The first number of each is not capped, and fractions of a second are dropped.
std::string TimeFormatMinSec(double seconds);
std::string TimeFormatHourMinSec(double seconds);
std::string TimeFormatHourMin(double seconds);

/// Empty if the pattern is bad or an argument is missing.
template <class... Args>
std::string SafeFormat(std::string_view format, const Args&... args) {
  try {
    return Format(format, args...);
  } catch (const FormatError&) {
    return {};
  }
}

template <class K, class V>
std::string DictionaryPrettyFormat(const Map<K, V>& map, std::string_view delimiter) {
  List<std::string> entries;
  for (const auto& [key, value] : map) entries.Add(Format("{0}:{1}", key, value));
  return Join(entries, delimiter);
}

}  // namespace StringFormat

namespace StringUtil {
int LineCount(std::string_view text);
}

/// The enumeration's name, the separator and the member's name: "EntityType.Unit".
template <NamedEnum E>
std::string GetFullName(E value, char separator) {
  return EnumInfoOf<E>().name + separator + GetName(value);
}

// Untyped values.

inline bool IsBool(const AnyValue& value) { return value.json().isBool(); }
inline bool IsNumber(const AnyValue& value) { return value.json().isNumber(); }
/// Whole numbers have no width of their own: `IsInt` are those that fit 32 bits, `IsLong` the others.
bool IsInt(const AnyValue& value);
inline bool IsLong(const AnyValue& value) { return value.json().isInteger() && !IsInt(value); }
inline bool IsDecimal(const AnyValue& value) { return value.json().kind() == Json::Kind::Real; }

void LogCastFailure(const std::exception& error);

/// A default `V` for a missing key, and, with an error line, for a value that cannot be converted.
template <class V>
V GetCastValue(const Map<std::string, AnyValue>& map, const std::string& key) {
  const AnyValue* value = map.Find(key);
  try {
    if (!value) return V{};
    if constexpr (std::is_same_v<V, int>) {
      if (IsDecimal(*value)) return RoundToInt(value->json().AsDouble());
    }
    return value->As<V>();
  } catch (const std::exception& error) {
    LogCastFailure(error);
    return V{};
  }
}

// Collections.

/// The shared value under `key`, made if it is missing. For plain values `map[key]` does the same.
template <class K, class V>
Ref<V> AddOrGet(Map<K, Ref<V>>& map, const std::type_identity_t<K>& key) {
  if (!map.Contains(key)) map[key] = MakeRef<V>();
  return map[key];
}

/// A missing key counts from 0. The sum saturates.
template <class K>
void Increment(Map<K, int>& map, const std::type_identity_t<K>& key, int increment = 1) {
  map[key] = ToInt(static_cast<double>(map.Get(key)) + increment);
}

template <class T>
bool IsEmpty(const std::optional<List<T>>& list) {
  return !list || list->empty();
}
template <class T>
bool IsEmpty(const Ref<List<T>>& list) {
  return !list || list->empty();
}

template <class T>
void Swap(List<T>& list, int indexA, int indexB) {
  std::swap(list[indexA], list[indexB]);
}

/// Swaps each element in turn with the one that `newIndexs` names.
template <class T>
void Reindex(List<T>& list, const List<int>& newIndexs) {
  for (int i = 0; i < newIndexs.count(); ++i) Swap(list, i, newIndexs[i]);
}

/// The earliest element with the smallest key; a default element if there is none.
template <class T, class Selector, class Less = std::less<>>
T MinByOrDefault(const List<T>& source, Selector selector, Less less = {}) {
  if (source.empty()) return T{};
  int best = 0;
  auto bestKey = selector(source[0]);
  for (int i = 1; i < source.count(); ++i) {
    auto key = selector(source[i]);
    if (!less(key, bestKey)) continue;
    best = i;
    bestKey = std::move(key);
  }
  return source[best];
}

template <class T, class Selector, class Less = std::less<>>
T MaxByOrDefault(const List<T>& source, Selector selector, Less less = {}) {
  return MinByOrDefault(source, selector, [&less](const auto& a, const auto& b) { return less(b, a); });
}

template <class T, class KeyFunc, class ValueFunc>
auto ToDictionaryOfList(const List<T>& sequence, KeyFunc keyFunc, ValueFunc valueFunc) {
  Map<std::decay_t<decltype(keyFunc(sequence[0]))>, List<std::decay_t<decltype(valueFunc(sequence[0]))>>> groups;
  for (const T& element : sequence) groups[keyFunc(element)].Add(valueFunc(element));
  return groups;
}

/// Every element is followed by the delimiter, or by a blank; the last one too.
template <class T>
std::string ToPrettyString(const List<T>& sequence, std::string_view delimiter) {
  std::string text;
  for (const T& element : sequence) text += Format("{0}{1}", element, delimiter);
  return text;
}
template <class T, std::invocable<const T&> StringFunc>
std::string ToPrettyString(const List<T>& sequence, StringFunc stringFunc) {
  return ToPrettyString(sequence.Select(stringFunc), " ");
}

template <class T>
struct ArrayEqualityComparer {
  static bool Equals(const List<T>& first, const List<T>& second) { return first == second; }
  static int GetHashCode(const List<T>& array) {
    uint32_t hash = 17;
    for (const T& element : array) hash = hash * 31 + static_cast<uint32_t>(std::hash<T>()(element));
    return static_cast<int>(hash);
  }
};

}  // namespace tide
