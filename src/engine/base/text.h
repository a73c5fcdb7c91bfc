#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"
#include "engine/base/vector.h"

namespace tide {

/// Empty parts are kept, so there is always at least one.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const List<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
/// These change ASCII and Latin-1 letters in UTF-8.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Dictionary order, as a player expects it: letters first, then accents, then case. Below, at or above 0.
int CompareForDisplay(std::string_view a, std::string_view b);

/// Blanks around the text are ignored. The `Parse` forms throw `FormatError`.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

std::string ToBase64(std::span<const uint8_t> bytes);
/// Throws `FormatError`.
Bytes FromBase64(std::string_view text);
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
/// 32 lower-case hex digits.
std::string Md5Hex(std::string_view data);

/// One argument of `Format`.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::string text) : value_(std::move(text)) {}
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(const char* text) : value_(std::string(text)) {}
  FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
  template <std::integral T>
  FormatArg(T number) : value_(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value_(number) {}
  FormatArg(double number) : value_(number) {}
  FormatArg(TimeSpan span) : value_(span) {}
  FormatArg(DateTime date) : value_(date) {}
  template <NamedEnum E>
  FormatArg(E value) : FormatArg(IsDefinedEnum(value) ? GetName(value) : std::to_string(static_cast<int>(value))) {}

  /// For numbers: nothing (the shortest text), a picture ("00", "0.#", "#,0", "0%", "+0;-0"), or D, F, N
  /// or P with a digit count. For times, their own patterns.
  std::string ToString(std::string_view format = {}) const;
  bool IsNumber() const;

 private:
  std::variant<std::string, int64_t, float, double, TimeSpan, DateTime> value_;
};

/// Fills a pattern that is data, such as a translated text: "{0} of {1:00}", "{0,5}", "{{". Throws
/// `FormatError` for a bad pattern or a missing argument. Patterns written in code use `fmt::format`. A number's
/// fraction follows `decimalSign`, which a language may set.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, std::string_view decimalSign = ".");

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return FormatList(pattern, {list, sizeof...(Args)});
}

}  // namespace tide

template <tide::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return formatter<fmt::string_view>::format(tide::FormatArg(value).ToString(), context);
  }
};

template <>
struct fmt::formatter<tide::Vec2> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(tide::Vec2 value, fmt::format_context& context) const;
};

template <>
struct fmt::formatter<tide::Vec3> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(tide::Vec3 value, fmt::format_context& context) const;
};
