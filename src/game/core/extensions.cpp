/*
 * Implements the text, time and untyped-value helpers. The parsing functions share one split by a
 * single character and differ in how many parts they need, while the time formats floor the
 * seconds once and divide the whole number.
 */
#include "game/core/extensions.h"

namespace tide {
namespace {

List<std::string> SplitAt(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

}  // namespace

std::string GetFirst(std::string_view text, char separator) { return SplitAt(text, separator).front(); }

std::string GetLast(std::string_view text, char separator) { return SplitAt(text, separator).back(); }

std::string Shift(std::string_view text, int count) {
  // A count equal to the length is allowed and gives the text back unchanged. Shifting "abcde" by
  // 2 gives "cdeab".
  if (count < 0 || count > static_cast<int>(text.size())) ThrowOutOfRange(count, static_cast<int>(text.size()));
  return fmt::format("{}{}", text.substr(count), text.substr(0, count));
}

std::string FirstCharToUpper(std::string_view text) {
  // The byte 0xC3 leads the two-byte UTF-8 form of letters such as "é", which must not be cut in
  // half. The minimum keeps the later `substr` within range for an empty text.
  const size_t length = std::min<size_t>(text.size(), text.starts_with('\xC3') ? 2 : 1);
  return ToUpper(text.substr(0, length)).append(text.substr(length));
}

List<float> ToFloatArray(std::string_view text, char separator) { return SplitAt(text, separator).Select(ParseFloat); }

Vec2Int ToVector2Int(std::string_view text, char separator) {
  const List<std::string> parts = SplitAt(text, separator);
  // Parts beyond the second are ignored, even if they are no numbers.
  return parts.count() < 2 ? Vec2Int() : Vec2Int{ParseInt(parts[0]), ParseInt(parts[1])};
}

Vec2 ToVector2(std::string_view text, char separator) {
  const List<std::string> parts = SplitAt(text, separator);
  return parts.count() < 2 ? Vec2::zero : Vec2(ParseFloat(parts[0]), ParseFloat(parts[1]));
}

Vec3 ToVector3(std::string_view text, char separator) {
  const List<std::string> parts = SplitAt(text, separator);
  return parts.count() < 3 ? Vec3::zero : Vec3(ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]));
}

std::string StringFormat::TimeFormatMinSec(double seconds) {
  const int whole = FloorToInt(seconds);
  // 3725.9 seconds become 3725, shown as 62:05, since minutes run on past 59.
  return Format(TimeFormatMinSecString, whole / 60, whole % 60);
}

std::string StringFormat::TimeFormatHourMinSec(double seconds) {
  const int whole = FloorToInt(seconds);
  // 3725 seconds give 1 hour, then 62 % 60 = 2 minutes and 5 seconds: 01:02:05.
  return Format(TimeFormatHourMinSecString, whole / 3600, whole / 60 % 60, whole % 60);
}

std::string StringFormat::TimeFormatHourMin(double seconds) {
  const int whole = FloorToInt(seconds);
  return Format(TimeFormatHourMinString, whole / 3600, whole / 60 % 60);
}

// Counts line breaks plus one, so an empty text has one line and a final break adds another.
int StringUtil::LineCount(std::string_view text) { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

bool IsInt(const AnyValue& value) { return value.json().isInteger() && std::in_range<int>(value.json().AsInt64()); }

void LogCastFailure(const std::exception& error) {
  Log::Error("CastExeception: {}Stacktrace: {}", error.what(), StackTraceOf(error));
}

}  // namespace tide
