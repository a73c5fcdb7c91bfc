/*
 * Turns hex text into a colour and back; the way back drops alpha and clamps channels to 0 to 1.
 */
#include "engine/base/color.h"

#include <fmt/format.h>

#include <charconv>

namespace tide {
namespace {
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so it must have reached the end.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Makes six digits opaque: ff8000 becomes ff8000ff.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHexRgb() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

}  // namespace tide
