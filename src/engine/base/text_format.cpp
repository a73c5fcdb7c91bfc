/*
 * Fills patterns that are data. `FormatList` copies plain letters and hands each braced item to
 * `FormatItem`, which picks the argument, has `FormatArg::ToString` render it and pads the result.
 * A number with a format passes through `FormatNumber`, which turns a letter format into a picture
 * and picks the section for the sign, and then `FillPicture`, which rounds and places the digits.
 * No state is kept between calls.
 */
#include <algorithm>

#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace tide {
namespace {

/// The picture that a letter format such as "P1" stands for; any other format is its own.
std::string PictureOf(std::string_view format) {
  // `format` must not be empty, since `substr(1)` would throw; `FormatNumber` returns earlier for
  // an empty one.
  const std::optional<int> count = TryParseInt(format.substr(1));
  // A tail that is no count from 0 to 20, such as ".00" in "0.00", marks a picture. "00" gets past
  // this test with a count of 0 and is returned by the default case.
  if (format.size() > 1 && (!count || *count < 0 || *count > 20)) return std::string(format);
  const std::string decimals = "." + std::string(count.value_or(2), '0');
  switch (format[0] | 0x20) {
    case 'd': return std::string(std::max(count.value_or(1), 1), '0');
    case 'f': return "0" + decimals;
    case 'n': return "#,0" + decimals;
    // The percent sign makes `FillPicture` scale by 100: 0.256 with P1 becomes 256 tenths, then
    // "25.6%".
    case 'p': return "#,0" + decimals + "%";
    default: return std::string(format);
  }
}

std::string FillPicture(double value, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  // A picture without digit places is plain text, so the value is not shown.
  if (first == picture.npos) return std::string(picture);
  const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
  const List<std::string> halves = Split(picture.substr(first, end - first), ".");
  const std::string fractionPicture = halves.ElementAtSafe(1);
  const size_t decimals = std::min<size_t>(fractionPicture.size(), 15);

  // Going through 15 digits lets 0.285 round up as it reads, although its double lies just below.
  const double scaled = std::fabs(value) * std::pow(10.0, decimals + (Contains(picture, "%") ? 2 : 0));
  const double rounded = std::round(TryParseDouble(fmt::format("{:.15g}", scaled)).value_or(scaled));
  const size_t wholeDigits = std::ranges::count(halves[0], '0');
  // Zero yields no digits of its own; the padding below adds only those the picture demands. 0.5
  // in "0.00" goes from "50" to "050", which splits into "0" and "50".
  std::string digits = rounded == 0 ? "" : fmt::format("{:.0f}", rounded);
  digits = fmt::format("{:0>{}}", digits, wholeDigits + decimals);

  std::string whole = digits.substr(0, digits.size() - decimals);
  // Trailing zeros are dropped only where the picture has '#': in "0.0##", 1.5 stays "1.5" and 2
  // becomes "2.0".
  std::string fraction = digits.substr(whole.size());
  while (fraction.ends_with('0') && fractionPicture[fraction.size() - 1] == '#') fraction.pop_back();
  if (Contains(halves[0], ",")) {
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  // A value that rounds to zero loses its minus: -0.001 in "0.00" is "0.00".
  return fmt::format("{}{}{}{}{}{}", value < 0 && rounded != 0 ? "-" : "", picture.substr(0, first), whole,
                     fraction.empty() ? "" : ".", fraction, picture.substr(end));
}

std::string FormatNumber(double value, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (format.empty()) return fmt::format("{}", value);
  const List<std::string> sections = Split(PictureOf(format), ";");
  const int section = value < 0 ? 1 : value == 0 ? 2 : 0;
  // A section of its own brings its own sign, so it gets the absolute value: -5 in "+0;-0" is
  // "-5". Without one, the first section gets the signed value.
  return sections.HasIndex(section) ? FillPicture(std::fabs(value), sections[section])
                                    : FillPicture(value, sections[0]);
}

/// `item` is what stands between the braces: "index[,width][:format]".
std::string FormatItem(std::string_view item, std::span<const FormatArg> args, std::string_view decimalSign) {
  // Only the first colon separates, so "0:hh:mm" has the format "hh:mm".
  const size_t colon = item.find(':');
  const List<std::string> head = Split(item.substr(0, colon), ",");
  const int index = ParseInt(head[0]);
  if (index < 0 || index >= static_cast<int>(args.size()))
    throw FormatError(fmt::format("There is no argument {}", index));
  std::string text = args[index].ToString(colon == item.npos ? "" : item.substr(colon + 1));
  if (decimalSign != "." && args[index].IsNumber()) text = Replace(text, ".", decimalSign);
  // A negative width pads on the right: 42 is "   42" at 5 and "42   " at -5. Longer text is not
  // cut. The clamp bounds how much padding a pattern can ask for.
  const int width = head.count() > 1 ? Clamp(ParseInt(head[1]), -1000, 1000) : 0;
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* span = std::get_if<TimeSpan>(&value_))
    return format.empty() ? span->ToString() : span->ToString(format);
  if (const auto* date = std::get_if<DateTime>(&value_))
    return format.empty() ? date->ToString() : date->ToString(format);
  if (const auto* number = std::get_if<int64_t>(&value_)) {
    return format.empty() ? std::to_string(*number) : FormatNumber(static_cast<double>(*number), format);
  }
  if (const auto* number = std::get_if<float>(&value_)) return FormatNumber(Json(*number).AsDouble(), format);
  return FormatNumber(std::get<double>(value_), format);
}

// Flags and enums do not count, because their constructors store text.
bool FormatArg::IsNumber() const {
  return std::holds_alternative<int64_t>(value_) || std::holds_alternative<float>(value_) ||
         std::holds_alternative<double>(value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, std::string_view decimalSign) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char letter = pattern[i];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == letter) {
      text += pattern[i++];
    } else {
      const size_t end = pattern.find('}', i);
      if (letter == '}' || end == pattern.npos) throw FormatError(fmt::format("Unpaired brace in '{}'", pattern));
      text += FormatItem(pattern.substr(i + 1, end - i - 1), args, decimalSign);
      // The loop's own increment then steps over the closing brace.
      i = end;
    }
  }
  return text;
}

}  // namespace tide
