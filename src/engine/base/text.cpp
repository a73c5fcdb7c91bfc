/*
 * Splits, compares and parses text, and turns bytes into Base64 or a digest. Letter case is
 * handled byte by byte for ASCII and for two-byte UTF-8 letters that begin with 0xC3; other bytes
 * pass through. The `TryParse` functions trim blanks and return an empty optional for what they
 * reject, which `ParseInt` and `ParseFloat` turn into a `FormatError`.
 */
#include "engine/base/text.h"

#include <openssl/evp.h>

#include <charconv>

namespace tide {
namespace {

constexpr unsigned char kLatin1Lead = 0xC3;

std::string ChangeCase(std::string_view text, bool upper) {
  std::string result(text);
  for (size_t i = 0; i < text.size(); ++i) {
    // Setting 0x20 gives the small letter in both ranges: É is C3 89 and é is C3 A9. The signs ×
    // and ÷ both map to B7 and are left out, as are ß and ÿ, which map to BF but are no pair. The
    // length never changes.
    const int lower = static_cast<unsigned char>(text[i]) | 0x20;
    const bool accented = i > 0 && static_cast<unsigned char>(text[i - 1]) == kLatin1Lead;
    const bool letter = accented ? lower >= 0xA0 && lower <= 0xBE && lower != 0xB7 : lower >= 'a' && lower <= 'z';
    if (letter) result[i] = static_cast<char>(upper ? lower & ~0x20 : lower);
  }
  return result;
}

std::string WithoutAccents(const std::string& lower) {
  constexpr std::string_view kBaseLetters = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::string result;
  for (size_t i = 0; i < lower.size(); ++i) {
    const bool accented = static_cast<unsigned char>(lower[i]) == kLatin1Lead && i + 1 < lower.size();
    // The low five bits pick the base letter: é ends in A9, which gives 9 and so e.
    result += accented ? kBaseLetters[lower[++i] & 31] : lower[i];
  }
  return result;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view source) {
  const std::string text = Trim(source);
  // `std::from_chars` accepts no leading plus.
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  const char* end = text.data() + text.size();
  T value{};
  const std::from_chars_result result = std::from_chars(begin, end, value);
  // Rejects anything left over, as in 12px, and values out of range.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
T OrFormatError(std::optional<T> value, std::string_view text) {
  if (!value) throw FormatError(fmt::format("'{}' is not a number", text));
  return *value;
}

}  // namespace

List<std::string> Split(std::string_view text, std::string_view separator) {
  List<std::string> parts;
  // An empty separator would match for ever, so it yields the whole text as one part. Splitting
  // "a,b," at commas gives a, b and an empty part.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const List<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string()
                            : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

int CompareForDisplay(std::string_view a, std::string_view b) {
  const std::string lowerA = ToLower(a);
  const std::string lowerB = ToLower(b);
  // Accents count only between texts with equal base letters, and case only after that. The last
  // comparison is reversed, which puts a before A; only identical texts give 0.
  if (const int order = WithoutAccents(lowerA).compare(WithoutAccents(lowerB))) return order;
  if (const int order = lowerA.compare(lowerB)) return order;
  return b.compare(a);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParseNumber<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text) { return OrFormatError(TryParseInt(text), text); }
float ParseFloat(std::string_view text) { return OrFormatError(TryParseFloat(text), text); }

std::string ToBase64(std::span<const uint8_t> bytes) {
  // Each group of up to 3 bytes takes 4 characters, so 4 bytes give 8. `EVP_EncodeBlock` also
  // writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  Bytes bytes(text.size() / 4 * 3 + 3);
  const int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
  // Padding is decoded as zero bytes: a last group ending in == gives 3 bytes, of which 1 stays. A
  // failed decode returns -1, which is below any padding and so throws.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (length < padding) throw FormatError("The text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

std::string Md5Hex(std::string_view data) {
  std::array<uint8_t, 16> digest{};
  EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte, so 16 bytes give 32 digits with leading zeros kept.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tide

fmt::format_context::iterator fmt::formatter<tide::Vec2>::format(tide::Vec2 value, fmt::format_context& context) const {
  return fmt::format_to(context.out(), "({:.2f}, {:.2f})", value.x, value.y);
}

fmt::format_context::iterator fmt::formatter<tide::Vec3>::format(tide::Vec3 value, fmt::format_context& context) const {
  return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}
